// The one strategic step of a computer lord's turn: his answer to a call to arms, a move of his
// capital, or one of war, alliance, search for talent, scheme and rest. The rule decides and acts
// on the state; what it did comes back for the screens to show.
#pragma once

namespace velmora {

// What the acting lord did with his step.
struct RivalStep {
  enum class Kind {
    kNone,                   // no lord to act
    kRefusedCallToArms,      // summoned and refused: 20 fame lost, nothing else this turn
    kWar,                    // a war begins on `city` (SelTo), KouKun against ShuKun (`partner`)
    kCapitalMove,            // the capital moved to `city`
    kAllianceOfferToPlayer,  // his envoy brings the player an offer (`mode` 29, then 34);
                             // SelKun and Kingaku are set and nothing is paid yet
    kAllianceMade,           // allied with `partner`, who received the gift `gold` (`mode` 44)
    kAllianceRefused,        // `partner` turned the offer down; nobody hears of it
    kSearch,                 // searched for talent: `mode` 15, 16 or 45, `general` the recruit
    kScheme,                 // a scheme on another computer lord: `mode` 47, 48 or 51, unseen
    kSchemeOnPlayer,         // a scheme that struck the player: `mode` 47 or 48
    kRest,                   // every general rested a level
  };
  Kind kind = Kind::kNone;
  int city = 0;     // the war's or scheme's target, the new capital, the city the recruit lived in
  int partner = 0;  // the alliance partner, the scheme's victim, the war's defender
  int general = 0;  // the general recruited, or the scheme's agent
  int gold = 0;     // the alliance gift
  int mode = 0;     // the outcome by the mode that words it; whether it is shown, the kind says
  bool answeringCallToArms = false;  // the war is his answer to a call to arms
};

// The strategic step of NowKun. TakokuKoudou is left at the step taken (1..5).
RivalStep TakokuSenryaku();

// The steps, each in two phases: phase 0 decides, setting TakokuKoudou to another step when this
// one cannot be taken; phase 1 acts and says what happened.
RivalStep TakokuSensou(int phase);
RivalStep TakokuDoumei(int phase);
RivalStep TakokuTouyou(int phase);
RivalStep TakokuKousaku(int phase);

}  // namespace velmora
