// What the generals say when they bring a proposal (進言) and what the window reports once it is
// carried out, kept as data in the game folder's text/ beside the other lines and in their syntax:
// "[proposal style]" for the proposer's speech, "[proposal variant]" for the outcome.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/authored_lines.h"

namespace velmora {

inline constexpr int kProposalKinds = 43;

// Reads both files from the game folder. False, with the file and the reason in `error`, when
// one is missing or damaged; the game then stops before the title, as without its other lines.
bool LoadProposalTexts(std::string& error);

// The proposer's speech for proposal `p` (1..43) in speech style `style` (1..10), placeholders
// filled: {you} the player's lord he speaks to, and the proposal's subjects ({lord}, {lord2},
// {general}, {city}, as ProposalNames says). Empty when the data has none.
std::vector<std::string> ProposalLines(int p, int style,
                                       std::initializer_list<Placeholder> names = {});

// The outcome of proposal `p` once carried out, told to the player whoever acted ({actor}, the
// lord who adopted it). `variant` is 0 but where OutcomeVariants lists others.
std::vector<std::string> OutcomeLines(int p, int variant,
                                      std::initializer_list<Placeholder> names = {});

// The same lines unfilled, for a screen that colours the names (see SplitPlaceholders).
std::vector<std::string> ProposalTemplate(int p, int style);
std::vector<std::string> OutcomeTemplate(int p, int variant);

// The outcome variants of proposal `p`: {0} for most; the assassination succeeded (1) or failed
// (2); a general taken from the player (1) or from another lord (2); for the sworn brothers'
// leaving, the number of each general who leaves.
inline constexpr int kOutcomeSucceeded = 1, kOutcomeFailed = 2;
inline constexpr int kOutcomeTakenFromPlayer = 1, kOutcomeTakenFromOther = 2;
std::vector<int> OutcomeVariants(int p);

// The names each side of proposal `p` may hold: the speech {you} and the subjects, the outcome
// {actor} and the subjects.
std::vector<std::string_view> ProposalNames(int p);
std::vector<std::string_view> OutcomeNames(int p);

// ---- The files and their check ----

inline constexpr std::string_view kProposalLinesFile = "text\\proposals.txt";
inline constexpr std::string_view kOutcomeLinesFile = "text\\outcomes.txt";

// The outcome window is narrower than the proposal's speech rows.
inline constexpr int kOutcomeWidthLimit = 14;
// An outcome's variant may be a general's number.
inline constexpr int kHighestOutcomeVariant = 203;

// What the game needs and the files lack or get wrong: each proposal's speech in every style and
// each of its outcomes present, every line within its width (16 for a speech, 14 for an outcome),
// every placeholder one the proposal's screen fills. One message a fault.
std::vector<std::string> CheckProposalLines(const AuthoredLineTable& table);
std::vector<std::string> CheckOutcomeLines(const AuthoredLineTable& table);

}  // namespace velmora
