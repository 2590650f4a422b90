/*
 * Turns the proposal in hand (F.SingenNow) and the current selections in F into display text:
 * effect labels and captions from a table indexed by proposal number, the proposer's filled
 * speech, outcome lines split into coloured pieces, and the small map's subject rows and cities.
 * Placeholder names go through GeneralName, CityName and KunName. HoldOutcome stores a copy of an
 * outcome in file-local state, and OutcomeInHand returns that copy until the next HoldOutcome.
 */
#include "scenes/proposal_texts.h"

#include <array>
#include <string_view>

#include "scenes/authored_lines.h"
#include "scenes/proposal_lines.h"
#include "state/form1.h"
#include "state/lists.h"
#include "state/modes.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

// The effects as the proposal panel names them, by proposal.
constexpr std::array<std::string_view, 44> kKouka = {
    "",           "引き抜き",   "城壁破壊", "同盟解消", "不満上昇", "支配度低下", "武将暗殺",
    "土地増加",   "城壁強化",   "武将推薦", "不満低下", "支配度上昇", "兵数増加", "訓練度上昇",
    "名声上昇",   "支配度上昇", "不満解消", "同盟締結", "戦争誘発", "強制登用", "全国情報",
    "在野結集",   "諸侯蜂起",   "本拠移動", "決死隊",   "決死隊",   "決死隊",   "決死隊",
    "？",         "？",         "金援助",   "兵援助",   "開発値上昇", "失脚",   "体力回復",
    "異民族",     "支配度上昇", "城壁強化", "関羽",     "関羽",     "張飛",     "張飛",
    "体力回復",   "同盟締結"};

// Written only by HoldOutcome; until HoldOutcome is first called, this holds a default
// SingenKekka.
SingenKekka outcomeInHand;

// Entry 0 of kKouka is a blank slot, so valid proposals run from 1 to 43; for any other number the
// callers below return empty text.
bool IsProposal(int p) { return p >= 1 && p < int(kKouka.size()); }

// An invalid number gives an empty name, so the placeholder for an unselected general or city is
// filled with nothing.
std::string GeneralName(int bu) { return IsBusho(bu) ? F.BuName[bu] : std::string(); }
std::string CityName(int to) { return IsToshi(to) ? F.ToshiName[to] : std::string(); }

// The colour a placeholder's name stands in.
plat::Pixel ColourOf(std::string_view name, int general) {
  // Any other placeholder, such as lord, lord2 or actor, takes the lords' colour.
  if (name == "general") return ClassColour(general);
  if (name == "city") return CityColour();
  return LordColour();
}

}  // namespace

std::string KoukaLabel(int p) {
  return IsProposal(p) ? "効果：" + std::string(kKouka[std::size_t(p)]) : std::string();
}

std::string ProposalCaption(int p) {
  if (!IsProposal(p)) return {};
  const std::string& name = F.SingenName[p];
  // A blank F.SingenName falls back on the effect; for example, proposal 7 is captioned 土地増加.
  return name.empty() ? std::string(kKouka[std::size_t(p)]) : name;
}

bool ProposalShowsProposer(int p) {
  switch (p) {
    case 1: case 9: case 19: case 28: case 29: case 38: case 39: case 40: case 41: return true;
    default: return false;
  }
}

std::vector<std::string> BeforeLines() {
  const int bu = F.SingenBu;
  if (!IsBusho(bu)) return {};
  return ProposalLines(F.SingenNow, F.BuKuchou[bu],
                       {{"lord", KunName(F.SelKun)},
                        {"lord2", KunName(F.SelKun2)},
                        {"general", GeneralName(F.SelBu)},
                        {"city", CityName(F.SelTo)},
                        {"you", KunName(F.MyKun)}});
}

std::vector<std::vector<TextPiece>> AfterPieces(int variant, int general, int city) {
  // Zero falls back on the current selection. The resolved bu also colours the general's name, so
  // the name and its colour come from the same general.
  const int bu = general != 0 ? general : F.SelBu;
  const int to = city != 0 ? city : F.SelTo;
  std::vector<std::vector<TextPiece>> lines;
  for (const std::string& raw : OutcomeTemplate(F.SingenNow, variant)) {
    std::vector<TextPiece>& pieces = lines.emplace_back();
    for (LinePiece& piece : SplitPlaceholders(raw, {{"actor", KunName(F.NowKun)},
                                                    {"lord", KunName(F.SelKun)},
                                                    {"lord2", KunName(F.SelKun2)},
                                                    {"general", GeneralName(bu)},
                                                    {"city", CityName(to)}}))
      pieces.emplace_back(std::move(piece.text),
                          piece.name.empty() ? kPlainText : ColourOf(piece.name, bu));
  }
  return lines;
}

void HoldOutcome(const SingenKekka& kekka) { outcomeInHand = kekka; }
const SingenKekka& OutcomeInHand() { return outcomeInHand; }

int ZaiyaCityOf(int bu) {
  for (int c = 1; c <= kToshiLast; ++c)
    if (FindZaiya(F, c, bu) > 0) return c;
  return 0;
}

std::vector<TextPiece> CallToArmsNotice(const std::string& lord) {
  const std::vector<std::string> lines = StyleLines(kModeCallToArmsNotice, 0);
  std::vector<TextPiece> pieces;
  if (lines.empty()) return pieces;
  for (LinePiece& piece : SplitPlaceholders(lines.front(), {{"lord", lord}}))
    pieces.emplace_back(std::move(piece.text), piece.name.empty() ? kPlainText : LordColour());
  return pieces;
}

ProposalSubjects SubjectsInHand() {
  ProposalSubjects s;
  if (IsKunshu(F.SelKun)) s.lords = KunName(F.SelKun);
  if (IsKunshu(F.SelKun2)) s.lords += "・" + KunName(F.SelKun2);
  s.general = GeneralName(F.SelBu);
  s.city = CityName(F.SelTo);
  // The walls a proposal would build on, shown as the map shows them.
  if ((F.SingenNow == 8 || F.SingenNow == 37) && IsToshi(F.SelTo))
    s.walls = "城壁値 : " + std::to_string(F.ToshiJouheki[F.SelTo] / 10);
  return s;
}

std::vector<int> ProposalCities() {
  std::vector<int> cities;
  for (int c : {int(F.SelTo), int(F.SelTo2)})
    if (IsToshi(c)) cities.push_back(c);
  // The lords' capitals are used only when neither subject city is valid, and any capital that is
  // not a valid city is skipped.
  if (cities.empty())
    for (int k : {int(F.SelKun), int(F.SelKun2)})
      if (IsKunshu(k) && IsToshi(F.KunHonkyo[k])) cities.push_back(F.KunHonkyo[k]);
  return cities;
}

}  // namespace velmora
