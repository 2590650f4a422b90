// The table of every screen, joined from the records of each family, and the lookups the input
// dispatch, the mode machine and the scene presenter make in it.
#include <algorithm>
#include <vector>

#include "screens/screen.h"
#include "screens/screens.h"

namespace velmora {
namespace {

// Pointers to every family's records, sorted by mode so that ScreenOf can search them by halving.
std::vector<const Screen*> JoinScreens() {
  std::vector<const Screen*> all;
  for (std::span<const Screen> family :
       {TitleScreens(), LordChoiceScreens(), MapScreens(), MapCommandScreens(), CityListScreens(),
        ProposalScreens(), MonthNoticeScreens(), WarWindowScreens(), AftermathScreens(),
        BattleScreens(), OptionScreens(), EndingScreens(), RivalOfferScreens(),
        RivalProposalScreens()})
    for (const Screen& screen : family) all.push_back(&screen);
  std::sort(all.begin(), all.end(),
            [](const Screen* a, const Screen* b) { return a->mode < b->mode; });
  return all;
}

const std::vector<const Screen*>& Table() {
  // The table is built once, on the first lookup, and the same table is returned from then on.
  static const std::vector<const Screen*> table = JoinScreens();
  return table;
}

}  // namespace

std::span<const Screen* const> AllScreens() { return Table(); }

const Screen* ScreenOf(int gameMode) {
  const auto& table = Table();
  const auto at = std::lower_bound(table.begin(), table.end(), gameMode,
                                   [](const Screen* s, int mode) { return s->mode < mode; });
  // lower_bound finds the first record whose mode is not below gameMode, and only an exact match
  // is returned.
  return at != table.end() && (*at)->mode == gameMode ? *at : nullptr;
}

ClickHandler ClickHandlerFor(int S, int gameMode) {
  // Screens are tried in mode order. The first route whose range holds S wins, whether it is this
  // mode's or another screen's route open to any mode.
  for (const Screen* screen : Table())
    for (const ClickRoute& route : screen->routes)
      if (route.first <= S && S <= route.last && (!route.thisModeOnly || screen->mode == gameMode))
        return route.handler;
  return nullptr;
}

const ModeRequest* ModeRequestFor(int request) {
  // The first record anywhere that carries this request value wins.
  for (const Screen* screen : Table())
    for (const ModeRequest& r : screen->requests)
      if (r.request == request) return &r;
  return nullptr;
}

}  // namespace velmora
