// What lies under the mouse: the command buttons each screen listens to, the city markers, and
// the two numbers every click is reduced to (SelCom and SelToshi).
#pragma once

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

// Whether (PX, PY) lies in the rectangle of command button n as it stands now.
bool InButton(int n, int PX, int PY, Edge edge);

// The runs of buttons a screen tests, tried one after another until one hits.
std::span<const ButtonRun> CommandButtonsOf(int gameMode);  // CheckCom
std::span<const ButtonRun> WindowButtonsOf(int gameMode);   // CheckWcom
std::span<const ButtonRun> ListButtons();                   // CheckBusho
// The buttons a left click can select in this mode, whichever test the mode uses; empty when
// its clicks select none.
std::span<const ButtonRun> ClickableButtonsOf(int gameMode);

int CheckCom(int PX, int PY);
int CheckToshi(int PX, int PY);
int CheckBusho(int PX, int PY);
int CheckWcom(int PX, int PY);
void YusenFlg();
// Sets SelToshi and SelCom for a click at (MX, MY) by the tests the current mode uses.
void GetFlg(int MX, int MY);

}  // namespace velmora
