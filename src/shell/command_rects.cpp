// Which command buttons each screen listens to. The rectangles themselves live in ComX1..ComY2:
// they are laid out at every new game, and a window may move a button while it is open.
#include "draw/ui.h"
#include "shell/hit_test.h"
#include "state/form1.h"

namespace velmora {
namespace {

// Each run tries buttons first..last in order; on the map, button 100 counts only strictly inside
// its rectangle.
constexpr ButtonRun kMapButtons[] = {{1, 14, Edge::Inclusive}, {100, 100, Edge::Strict}};
constexpr ButtonRun kTitleMenu[] = {{130, 134, Edge::Inclusive}};
constexpr ButtonRun kStrategyPanel[] = {{1, 14, Edge::Inclusive}};
constexpr ButtonRun kSingleAnswer[] = {{22, 22, Edge::Inclusive}};
constexpr ButtonRun kSortieWindow[] = {{51, 75, Edge::Strict}};
constexpr ButtonRun kCityLordChoice[] = {{81, 89, Edge::Strict}};
constexpr ButtonRun kTaxReport[] = {{29, 29, Edge::Inclusive}};
constexpr ButtonRun kOptionWindow[] = {{101, 126, Edge::Strict}};
constexpr ButtonRun kDialogAnswers[] = {{17, 20, Edge::Inclusive}};

constexpr ButtonRun kFieldBattleOrders[] = {{201, 203, Edge::Inclusive}};
constexpr ButtonRun kFieldBattleNight[] = {{204, 206, Edge::Inclusive}};
constexpr ButtonRun kSiegeOrders[] = {{221, 225, Edge::Inclusive}};
constexpr ButtonRun kRetreat[] = {{226, 226, Edge::Inclusive}};

constexpr ButtonRun kListRows[] = {{30, 43, Edge::Inclusive}};

// Returns the first button, in run order, that holds the point, or 0 when none does, so
// overlapping buttons resolve to the one listed first.
int FirstHit(std::span<const ButtonRun> runs, int PX, int PY) {
  for (const ButtonRun& run : runs)
    for (int n = run.first; n <= run.last; ++n)
      if (InButton(n, PX, PY, run.edge)) return n;
  return 0;
}

}  // namespace

bool InButton(int n, int PX, int PY, Edge edge) {
  // n is used as an index into ComX1..ComY2 without a check.
  const int x1 = U.ComX1[std::size_t(n)], x2 = U.ComX2[std::size_t(n)];
  const int y1 = U.ComY1[std::size_t(n)], y2 = U.ComY2[std::size_t(n)];
  // Inclusive counts the border as inside, Strict does not: a point with PX equal to x1 hits an
  // Inclusive button but misses a Strict one.
  if (edge == Edge::Inclusive) return x1 <= PX && PX <= x2 && y1 <= PY && PY <= y2;
  return x1 < PX && PX < x2 && y1 < PY && PY < y2;
}

std::span<const ButtonRun> CommandButtonsOf(int gameMode) {
  switch (gameMode) {
    case 0: return kMapButtons;
    case 1: return kTitleMenu;
    case 5: return kStrategyPanel;
    case 17: case 75: case 77: case 85: case -200: return kSingleAnswer;
    case 32: case 69: return kSortieWindow;
    case 67: return kCityLordChoice;
    case 80: return kTaxReport;
    case 81: return kOptionWindow;
    // Every other mode, named or not, listens to the dialog answers 17..20.
    default: return kDialogAnswers;
  }
}

std::span<const ButtonRun> WindowButtonsOf(int gameMode) {
  switch (gameMode) {
    case 500: return kFieldBattleOrders;
    case 555: return kFieldBattleNight;
    case 1000: return kSiegeOrders;
    case -260: case -250: return kRetreat;
    // A mode without window buttons gets an empty span, so CheckWcom returns 0.
    default: return {};
  }
}

std::span<const ButtonRun> ListButtons() { return kListRows; }

// Each check reads the current GameMode on every call, so a change of mode changes the buttons at
// once.
int CheckCom(int PX, int PY) { return FirstHit(CommandButtonsOf(F.GameMode), PX, PY); }
int CheckBusho(int PX, int PY) { return FirstHit(ListButtons(), PX, PY); }
int CheckWcom(int PX, int PY) { return FirstHit(WindowButtonsOf(F.GameMode), PX, PY); }

}  // namespace velmora
