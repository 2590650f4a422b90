// A screen of the game: everything one GameMode answers to. Its record says which buttons a
// click is tested against and how, what the mouse's movement shows, what the right button
// cancels, which scene the presenter draws, where a left click goes (by WindowState + SelCom)
// and which requests of the mode machine open it. The input dispatch, the mode machine and the
// scene presenter only look records up; adding a screen means adding its record.
#pragma once

#include <cstdint>
#include <span>

namespace velmora {

// Whether a button's own edges count as inside it. The map's buttons sit edge to edge with the
// panel and take their edges; the sortie and options windows pack their buttons so closely that
// an edge pixel must belong to neither.
enum class Edge { Inclusive, Strict };

// The buttons first..last, tested in that order; the lowest number wins.
struct ButtonRun {
  int first, last;
  Edge edge;
};

// How a click's city is found: by the markers on the map, not at all (0), or left as it was.
enum class CityTest { None, Marker, Kept };
// How a click's button is found: the command buttons (CheckCom), the same where a click on the
// panel means the city below (CheckCom, then YusenFlg), the rows of a list (CheckBusho), the
// battle's command pictures (CheckWcom), the answers of a speech window (CheckSingen: the
// buttons the record names), the decision buttons of the prisoners' windows (CheckSengoCom), or
// not at all.
enum class ButtonTest { None, Command, CommandOrCity, List, BattleWindow, Proposal, Aftermath };

struct HitRule {
  CityTest city = CityTest::None;
  ButtonTest button = ButtonTest::None;
  // The buttons the test looks at (for CheckCom: the dialogue's answers 17..20 when empty).
  std::span<const ButtonRun> buttons = {};
};

using ClickHandler = void (*)();

// A left click's route: S = WindowState + SelCom in first..last reaches the handler, in this
// screen's mode only or, for a window that several screens show, in any mode.
struct ClickRoute {
  int first, last;
  bool thisModeOnly;
  ClickHandler handler;
};

// A request a handler leaves in GameMode; the processing timer turns it into this mode and
// window. kUnchanged leaves the window as it is.
inline constexpr int kUnchanged = 0x7FFF;
struct ModeRequest {
  int request;
  int gameMode;
  int windowState;
};

struct Screen {
  std::int16_t mode = 0;
  const char* name = "";
  HitRule hit = {};
  void (*hover)(int X, int Y) = nullptr;  // what the mouse's movement shows
  void (*cancel)() = nullptr;             // the right button's cancel
  bool cancelShowsWorkBuffer = true;      // most cancels end by showing the whole work buffer
  void (*scene)() = nullptr;              // what the scene presenter draws
  std::span<const ClickRoute> routes = {};
  std::span<const ModeRequest> requests = {};
};

// ---- The button runs several screens share ----
inline constexpr ButtonRun kDialogAnswers[] = {{17, 20, Edge::Inclusive}};
inline constexpr ButtonRun kSingleAnswer[] = {{22, 22, Edge::Inclusive}};
inline constexpr ButtonRun kListRows[] = {{30, 43, Edge::Inclusive}};  // a list and its paging

// ---- Looking records up ----
// Every screen, in the order of their modes.
std::span<const Screen* const> AllScreens();
// The screen of a mode; nullptr for a mode without one (nothing answers there).
const Screen* ScreenOf(int gameMode);
// The handler a left click reaches for S = WindowState + SelCom in this mode; nullptr when the
// click does nothing.
ClickHandler ClickHandlerFor(int S, int gameMode);
// The mode and window a request opens; nullptr for a value that is no request.
const ModeRequest* ModeRequestFor(int request);

}  // namespace velmora
