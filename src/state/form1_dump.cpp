#include "state/form1_dump.h"

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

namespace velmora {
namespace {

template <typename T>
struct IsArray : std::false_type {};
template <typename T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <typename T>
void WriteValue(plat::JsonWriter& out, const T& value) {
  if constexpr (IsArray<T>::value) {
    out.BeginArray();
    for (const auto& entry : value) WriteValue(out, entry);
    out.EndArray();
  } else if constexpr (std::is_same_v<T, std::string>) {
    out.String(value);
  } else {
    out.Int(std::int64_t(value));
  }
}

template <typename T>
void WriteField(plat::JsonWriter& out, const char* name, const T& value) {
  out.Key(name);
  WriteValue(out, value);
}

}  // namespace

// Each field is written under the name it has in the code, so the name is taken from it.
#define DUMP(field) WriteField(out, #field, f.field)

void DumpForm1(plat::JsonWriter& out, const Form1& f) {
  // Generals
  DUMP(BuName); DUMP(BuYomi); DUMP(BuMibun);
  DUMP(BuShogun); DUMP(BuBuyuu); DUMP(BuGunshi); DUMP(BuSeisai); DUMP(BuJintoku);
  DUMP(BuShusshin); DUMP(BuChichi); DUMP(BuFumanGen); DUMP(BuFuman); DUMP(BuKyuyou);
  DUMP(BuKuchou); DUMP(BuSekkyoku); DUMP(BuYobi); DUMP(BuSenpou); DUMP(BuHeishu);
  DUMP(BuTokugi); DUMP(BuToujou); DUMP(BuTousou); DUMP(BuKousaku);
  DUMP(BuSingen); DUMP(BuKeiryaku);

  // Cities
  DUMP(ToshiName); DUMP(ToshiX); DUMP(ToshiY); DUMP(ToshiKun);
  DUMP(ToshiJouheki); DUMP(ToshiJouhekiMax); DUMP(ToshiJouhekiGen);
  DUMP(ToshiKibo); DUMP(ToshiKiboMax); DUMP(ToshiJouhouFlg);
  DUMP(ZaiyaSuu); DUMP(Zaiya);
  DUMP(ToshiJouhekiHyouji); DUMP(ToshiJouhekiMaxHyouji); DUMP(ToshiSentakuFuka); DUMP(ChikeiSuu);

  // Lords
  DUMP(KunSeizon); DUMP(KunBu); DUMP(KunHonkyo); DUMP(KunMeisei); DUMP(KunKane);
  DUMP(KunNaiseiHi); DUMP(KunKibo); DUMP(KunKaihatsu); DUMP(KunToshiSuu); DUMP(KunNaisei);
  DUMP(KunSihai); DUMP(KunBushoSuu); DUMP(KunBusho);
  DUMP(KunKougekiHei); DUMP(KunShubiHei); DUMP(KunShubiHasuu); DUMP(KunKunrenHei);
  DUMP(KunHeiryoku); DUMP(KunMokuhyou); DUMP(KunGekibun); DUMP(KunMokuhyouKotei);
  DUMP(KunMokuhyouKun); DUMP(KunSaijaku); DUMP(KunSeikaku);
  DUMP(KunSouHei); DUMP(KunSouHeiK); DUMP(KunKunren); DUMP(KunKunrenMax);
  DUMP(KunHeiMax); DUMP(KunHeiMaxK); DUMP(KunToushi); DUMP(KunShogunRyoku);
  DUMP(KunBuyuuGoukei); DUMP(KunSeisaiGoukei);
  DUMP(KunKouManHyouji); DUMP(KunKouSenHyouji); DUMP(KunShuManHyouji); DUMP(KunShuSenHyouji);
  DUMP(KunToshiHei);

  // Relations
  DUMP(Doumei); DUMP(DoumeiKikan); DUMP(ToshiRinsetsu);
  DUMP(ToshiKyori); DUMP(ToshiEnkyori); DUMP(ZeiRitsu); DUMP(ToshiKyoriHyou);

  // Waiting generals and children
  DUMP(TaikiSuu); DUMP(Taiki); DUMP(KobushoSuu); DUMP(Kobusho);

  // Campaign
  DUMP(Nen); DUMP(Tsuki); DUMP(TurnSuu); DUMP(TurnJun); DUMP(TurnNo); DUMP(NowKun);
  DUMP(MyKun); DUMP(ShinarioNo); DUMP(Gyakuzoku); DUMP(GekibunNen);
  DUMP(NaiseiMsgSpeed); DUMP(SentouMsgSpeed); DUMP(NaiseiWait); DUMP(SentouWait);
  DUMP(HoryoShoguuMi); DUMP(GameMode); DUMP(WindowState); DUMP(SelCom); DUMP(SelToshi);
  DUMP(SelTo); DUMP(SelKun); DUMP(SelBu); DUMP(Kahi); DUMP(Ransuu);

  // The title, the windows and the music
  DUMP(RogoZumi); DUMP(FullScreen); DUMP(BgmOK); DUMP(TitleLoad); DUMP(SaveSlot);
  DUMP(AmiWakuFlg); DUMP(SlideHoukou); DUMP(YureZumi);

  // Battle (transient)
  DUMP(KouKun); DUMP(ShuKun); DUMP(NokoriNichi); DUMP(ButaiBu); DUMP(YasenPhase);
  DUMP(YasenStep); DUMP(KoudouKun); DUMP(HanashiteKun); DUMP(ButaiJoutai); DUMP(Keiryaku);
  DUMP(SengoSerifuFlg); DUMP(JunbiKun); DUMP(SentakuWaku);
  DUMP(ShutsuHei); DUMP(Shiki); DUMP(Kunren); DUMP(Hirou);
  DUMP(ShikiMeter); DUMP(KunrenMeter); DUMP(HirouMeter); DUMP(ButaiShogun); DUMP(ButaiBuyuu);
  DUMP(ShikiHikitsugi); DUMP(ShutsugekiFlg);

  // Input (transient)
  DUMP(ListSuu); DUMP(ListTop); DUMP(GaitouSuu); DUMP(GaitouBu);

  DUMP(ComOK);

  // Fixed tables
  DUMP(MibunName); DUMP(MibunColor); DUMP(NouryokuColor); DUMP(SingenHi); DUMP(SingenName);
  DUMP(SeikakuMokuhyou); DUMP(SeikakuHei); DUMP(SeikakuSentou); DUMP(SeikakuNaisei);
  DUMP(NaiseiPattern); DUMP(SeikakuSenryaku);
  DUMP(JinkeiAlgo1); DUMP(JinkeiAlgo2); DUMP(KougekiHyou);
}

#undef DUMP

}  // namespace velmora
