// The game as the event loop sees it: where input and timer ticks go.
#pragma once

#include "platform/event_loop.h"

namespace velmora {

class GameHooks : public plat::GameHooks {
 public:
  void OnInput(const plat::InputEvent& event) override;
  void OnTimer(int timer) override;
  void OnClose() override;
  const plat::Surface& Screen() const override;
  int ScreenX() const override;
  int ScreenY() const override;
  int GameModeNow() const override;
  int WindowStateNow() const override;
  void AfterHandler() override;
};

}  // namespace velmora
