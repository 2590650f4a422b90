// The words of the proposal in hand (SingenNow): its effect label and caption, what its proposer
// says, what came of it, and the subjects its small map names.
#pragma once

#include <string>
#include <vector>

#include "campaign/proposals.h"
#include "scenes/name_colours.h"

namespace velmora {

// "効果：" and the effect's name, as the proposal panel titles it.
std::string KoukaLabel(int p);
// The caption of a rival's proposal: its name, or its effect when it has no name.
std::string ProposalCaption(int p);

// Proposals that bring a general in or change one: the proposer himself tells the outcome, and
// the player closes it.
bool ProposalShowsProposer(int p);

// The proposer's speech (up to three lines), names filled.
std::vector<std::string> BeforeLines();
// The outcome's lines, each in pieces with the names in their colours. `variant` picks among the
// outcomes of one proposal (0 when it has one); `general` and `city` name the general and city of
// one of proposal 43's outcomes.
std::vector<std::vector<TextPiece>> AfterPieces(int variant, int general = 0, int city = 0);

// What the proposal in hand did, kept for its outcome scene by the screen that carried it out.
void HoldOutcome(const SingenKekka& kekka);
const SingenKekka& OutcomeInHand();
// The city whose free generals now include general bu; 0 when none does.
int ZaiyaCityOf(int bu);

// The notice that the acting lord `lord` sends a call to arms round the land, his name in the
// lords' colour.
std::vector<TextPiece> CallToArmsNotice(const std::string& lord);

// The subjects as the small map's rows write them; empty where the proposal names none.
struct ProposalSubjects {
  std::string lords, general, city, walls;
};
ProposalSubjects SubjectsInHand();
// The cities the small map marks: the subject cities, or the capitals of the subject lords.
std::vector<int> ProposalCities();

}  // namespace velmora
