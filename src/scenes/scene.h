// The scenes of the screens: what each one draws when it opens. The screens' records name them,
// and the scene presenter (screens/scene_presenter.h) draws the one of the mode now running.
#pragma once

namespace velmora {

// The scenes, by the screens whose records name them.
void TitleScene();
void ChooseLordScene();   // the prompt to choose a lord
void ConfirmLordScene();  // the question that confirms him
void StartScene();        // "では始めます"
// The alliance the player offers: the question, the negotiation and its answer.
void ConfirmAllianceScene();
void NegotiationScene();
void AllianceAcceptedScene();
void AllianceRefusedScene();
// The player's scheme: a volunteer's offer, the scheme under way and its outcome.
void VolunteerScene();
void SchemeUnderWayScene();
void SchemeOutcomeScene();

}  // namespace velmora
