// The scenes of the screens: what each one draws when it opens. The screens' records name them,
// and the scene presenter (screens/scene_presenter.h) draws the one of the mode now running.
#pragma once

namespace velmora {

// The scenes, by the screens whose records name them.
void TitleScene();
void ChooseLordScene();   // the prompt to choose a lord
void ConfirmLordScene();  // the question that confirms him
void StartScene();        // "では始めます"
void TaxReportScene();    // the half-yearly accounts
// The time limit: phase 0 the usurper's warning, phase 1 the usurpation and its question.
void MuhonEnshutsu(int Phase);
void CurtainToTitleScene();  // the curtain from a finished game back to the title

// The player's main commands.
void ConfirmChoiceScene();    // the question over a war's target or a new capital
void SearchingScene();        // "…捜索中…"
void SearchOutcomeScene();    // nobody found, or nobody left to find
void GeneralFoundScene();     // recruit him or not
void RecruitGreetingScene();  // the recruit's greeting
void MovingCapitalScene();    // "…移動中…"
void CapitalMovedScene();     // "…に移動しました"
void RestingScene();          // "休養します"
// The alliance the player offers: the question, the negotiation and its answer.
void ConfirmAllianceScene();
void NegotiationScene();
void AllianceAcceptedScene();
void AllianceRefusedScene();
// The player's scheme: a volunteer's offer, the scheme under way and its outcome.
void VolunteerScene();
void SchemeUnderWayScene();
void SchemeOutcomeScene();
// A computer lord's turn as the player sees it: an envoy with a secret letter, his offer of an
// alliance, two rivals allied.
void RivalEnvoyScene();
void RivalOfferScene();
void RivalsAlliedScene();
// The generals' proposals: one put to the player, the outcome of his own and of a rival's, and
// what a rival's proposal brings him: a general assassinated, a call to arms (its notice, then
// its reading), a general taken from him; general 89's fall and its news.
void ProposalScene();
void ProposalOutcomeScene();
void RivalProposalScene();
void AssassinatedScene();
void CallToArmsNoticeScene();
void CallToArmsScene();
void GeneralLeavesScene();
void OuruiFallsScene();
void OuruiDiedScene();

}  // namespace velmora
