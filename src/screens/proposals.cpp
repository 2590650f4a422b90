// The generals' proposals to the player, and a rival's offer of alliance.
#include "screens/screens.h"
#include "state/modes.h"

namespace velmora {
namespace {

constexpr HitRule kProposalWindow = {CityTest::None, ButtonTest::Proposal, {}};

constexpr ModeRequest kProposalRequests[] = {{kRequestProposal, kModeProposal, kWindowProposal}};
constexpr ModeRequest kOfferRequests[] = {
    {kRequestRivalAllianceOffer, kModeRivalAllianceOffer, kUnchanged}};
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
    {.mode = kModeRivalAllianceOffer,
     .name = "rival's alliance offer",
     .hit = kProposalWindow,
     .requests = kOfferRequests},
};

}  // namespace

std::span<const Screen> ProposalScreens() { return kScreens; }

}  // namespace velmora
