// The generals' proposals to the player.
#include "screens/screens.h"
#include "state/modes.h"

namespace velmora {
namespace {

constexpr HitRule kProposalWindow = {CityTest::None, ButtonTest::Proposal, {}};

constexpr ModeRequest kProposalRequests[] = {{kRequestProposal, kModeProposal, kWindowProposal}};
constexpr ModeRequest kNoticeRequests[] = {
    {kRequestProposalNotice, kModeProposalNotice, kWindowProposalNotice}};

constexpr Screen kScreens[] = {
    {.mode = kModeProposalNotice,
     .name = "proposal notice",
     .hit = {CityTest::None, ButtonTest::Command, kSingleAnswer},
     .requests = kNoticeRequests},
    {.mode = kModeProposal,
     .name = "proposal",
     .hit = kProposalWindow,
     .requests = kProposalRequests},
};

}  // namespace

std::span<const Screen> ProposalScreens() { return kScreens; }

}  // namespace velmora
