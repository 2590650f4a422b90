// Every field of the game state, listed once: the dump walks this list, and so will the save, the
// load and the script's `set`. A field added to Form1 without its line here fails the coverage
// test in tests/form1_fields_test.cpp.
//
// Only the name and whether the save carries the field are written here. The rest is in the
// member's type and is read from it by FieldType below: the number of indexes, the size of each
// (last index + 1) and the element, whose width and sign std::numeric_limits gives. A second
// copy of those here could only drift from the declarations.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

#include "state/form1.h"

namespace velmora {

struct FieldInfo {
  const char* name;  // the member's own name, as the dump and the scripts spell it
  bool saved;        // the save file carries it; everything else is rebuilt or transient
};

// The shape of a field's type: a scalar has no index; ArrayTo2<u8, 200, 15> has the sizes
// {201, 16} in the game's index order and the element u8.
template <typename T>
struct FieldType {
  using Element = T;
  static constexpr std::size_t kIndexes = 0;
  static constexpr std::array<std::size_t, 0> kSizes{};
};
template <typename T, std::size_t N>
struct FieldType<std::array<T, N>> {
  using Element = typename FieldType<T>::Element;
  static constexpr std::size_t kIndexes = 1 + FieldType<T>::kIndexes;
  static constexpr std::array<std::size_t, kIndexes> kSizes = [] {
    std::array<std::size_t, kIndexes> sizes{N};
    for (std::size_t i = 1; i < kIndexes; ++i) sizes[i] = FieldType<T>::kSizes[i - 1];
    return sizes;
  }();
};

// Calls visit(FieldInfo, member) for every field of `form`, in the order the dump writes them:
// grouped by entity, then the campaign, the windows, the battle and the fixed tables. `Form` is
// Form1 or const Form1, and the member is passed with the same constness.
template <typename Form, typename Visit>
void ForEachField(Form& form, Visit&& visit) {
  static_assert(std::is_same_v<std::remove_const_t<Form>, Form1>);
  constexpr bool kSaved = true;
  constexpr bool kNotSaved = false;
  // The name is written once, from the member itself, so the two cannot disagree.
#define VELMORA_FIELD(field, saved) visit(FieldInfo{#field, saved}, form.field)

  // Generals. Fields not saved come from the general data file, read again before every load.
  VELMORA_FIELD(BuName, kNotSaved);
  VELMORA_FIELD(BuYomi, kNotSaved);
  VELMORA_FIELD(BuMibun, kNotSaved);
  VELMORA_FIELD(BuShogun, kNotSaved);
  VELMORA_FIELD(BuBuyuu, kNotSaved);
  VELMORA_FIELD(BuGunshi, kNotSaved);
  VELMORA_FIELD(BuSeisai, kNotSaved);
  VELMORA_FIELD(BuJintoku, kNotSaved);
  VELMORA_FIELD(BuShusshin, kNotSaved);
  VELMORA_FIELD(BuChichi, kNotSaved);  // but the save carries entry 187, which an event changes
  VELMORA_FIELD(BuFumanGen, kNotSaved);
  VELMORA_FIELD(BuFuman, kSaved);
  VELMORA_FIELD(BuKyuyou, kSaved);
  VELMORA_FIELD(BuKuchou, kNotSaved);
  VELMORA_FIELD(BuSekkyoku, kNotSaved);
  VELMORA_FIELD(BuYobi, kNotSaved);
  VELMORA_FIELD(BuSenpou, kNotSaved);
  VELMORA_FIELD(BuHeishu, kNotSaved);
  VELMORA_FIELD(BuTokugi, kNotSaved);
  VELMORA_FIELD(BuToujou, kSaved);
  VELMORA_FIELD(BuIdouZumi, kNotSaved);
  VELMORA_FIELD(BuTousou, kNotSaved);
  VELMORA_FIELD(BuKousaku, kNotSaved);
  VELMORA_FIELD(BuSingen, kNotSaved);
  VELMORA_FIELD(BuKeiryaku, kNotSaved);

  // Cities
  VELMORA_FIELD(ToshiName, kNotSaved);
  VELMORA_FIELD(ToshiX, kNotSaved);
  VELMORA_FIELD(ToshiY, kNotSaved);
  VELMORA_FIELD(ToshiKun, kSaved);
  VELMORA_FIELD(ToshiJouheki, kSaved);
  VELMORA_FIELD(ToshiJouhekiMax, kSaved);
  VELMORA_FIELD(ToshiJouhekiGen, kNotSaved);
  VELMORA_FIELD(ToshiKibo, kSaved);
  VELMORA_FIELD(ToshiKiboMax, kNotSaved);
  VELMORA_FIELD(ToshiJouhouFlg, kSaved);
  VELMORA_FIELD(ZaiyaSuu, kSaved);
  VELMORA_FIELD(Zaiya, kSaved);
  VELMORA_FIELD(ToshiJouhekiHyouji, kNotSaved);
  VELMORA_FIELD(ToshiJouhekiMaxHyouji, kNotSaved);
  VELMORA_FIELD(ToshiSentakuFuka, kNotSaved);
  VELMORA_FIELD(ChikeiSuu, kNotSaved);

  // Lords
  VELMORA_FIELD(KunSeizon, kSaved);
  VELMORA_FIELD(KunBu, kSaved);
  VELMORA_FIELD(KunHonkyo, kSaved);
  VELMORA_FIELD(KunMeisei, kSaved);
  VELMORA_FIELD(KunKane, kSaved);
  VELMORA_FIELD(KunNaiseiHi, kSaved);
  VELMORA_FIELD(KunKibo, kSaved);
  VELMORA_FIELD(KunKaihatsu, kSaved);
  VELMORA_FIELD(KunToshiSuu, kSaved);
  VELMORA_FIELD(KunNaisei, kSaved);
  VELMORA_FIELD(KunSihai, kSaved);
  VELMORA_FIELD(KunBushoSuu, kSaved);
  VELMORA_FIELD(KunBusho, kSaved);
  VELMORA_FIELD(KunKougekiHei, kSaved);
  VELMORA_FIELD(KunShubiHei, kSaved);
  VELMORA_FIELD(KunShubiHasuu, kSaved);
  VELMORA_FIELD(KunKunrenHei, kSaved);
  VELMORA_FIELD(KunHeiryoku, kSaved);
  VELMORA_FIELD(KunMokuhyou, kSaved);
  VELMORA_FIELD(KunGekibun, kSaved);
  VELMORA_FIELD(KunMokuhyouKotei, kSaved);
  VELMORA_FIELD(KunMokuhyouKun, kSaved);
  VELMORA_FIELD(KunSaijaku, kSaved);
  VELMORA_FIELD(KunSeikaku, kNotSaved);
  // Recounted from the saved fields after a new game or a load.
  VELMORA_FIELD(KunSouHei, kNotSaved);
  VELMORA_FIELD(KunSouHeiK, kNotSaved);
  VELMORA_FIELD(KunKunren, kNotSaved);
  VELMORA_FIELD(KunKunrenMax, kNotSaved);
  VELMORA_FIELD(KunHeiMax, kNotSaved);
  VELMORA_FIELD(KunHeiMaxK, kNotSaved);
  VELMORA_FIELD(KunToushi, kNotSaved);
  VELMORA_FIELD(KunShogunRyoku, kNotSaved);
  VELMORA_FIELD(KunBuyuuGoukei, kNotSaved);
  VELMORA_FIELD(KunSeisaiGoukei, kNotSaved);
  VELMORA_FIELD(KunKouManHyouji, kNotSaved);
  VELMORA_FIELD(KunKouSenHyouji, kNotSaved);
  VELMORA_FIELD(KunShuManHyouji, kNotSaved);
  VELMORA_FIELD(KunShuSenHyouji, kNotSaved);
  VELMORA_FIELD(KunToshiHei, kNotSaved);

  // Relations
  VELMORA_FIELD(Doumei, kSaved);
  VELMORA_FIELD(DoumeiKikan, kSaved);
  VELMORA_FIELD(ToshiRinsetsu, kNotSaved);
  VELMORA_FIELD(ToshiKyori, kNotSaved);
  VELMORA_FIELD(ToshiEnkyori, kNotSaved);
  VELMORA_FIELD(ZeiRitsu, kNotSaved);
  VELMORA_FIELD(ToshiKyoriHyou, kNotSaved);

  // Waiting generals and children
  VELMORA_FIELD(TaikiSuu, kSaved);
  VELMORA_FIELD(Taiki, kSaved);
  VELMORA_FIELD(KobushoSuu, kSaved);
  VELMORA_FIELD(Kobusho, kSaved);

  // Campaign
  VELMORA_FIELD(Nen, kSaved);
  VELMORA_FIELD(Tsuki, kSaved);
  VELMORA_FIELD(GekkanFlg, kNotSaved);
  VELMORA_FIELD(TurnSuu, kSaved);
  VELMORA_FIELD(TurnJun, kSaved);
  VELMORA_FIELD(TurnNo, kSaved);
  VELMORA_FIELD(NowKun, kSaved);
  VELMORA_FIELD(SenryakuCount, kNotSaved);
  VELMORA_FIELD(SingenBusho, kNotSaved);
  VELMORA_FIELD(SingenSuu, kNotSaved);
  VELMORA_FIELD(SingenNo, kNotSaved);
  VELMORA_FIELD(SingenJun, kNotSaved);
  VELMORA_FIELD(SingenBu, kNotSaved);
  VELMORA_FIELD(SingenNow, kNotSaved);
  VELMORA_FIELD(TakokuKoudou, kNotSaved);
  VELMORA_FIELD(MyKun, kSaved);
  VELMORA_FIELD(ShinarioNo, kSaved);
  VELMORA_FIELD(Gyakuzoku, kSaved);
  VELMORA_FIELD(GekibunNen, kSaved);
  VELMORA_FIELD(NaiseiMsgSpeed, kSaved);
  VELMORA_FIELD(SentouMsgSpeed, kSaved);
  VELMORA_FIELD(NaiseiWait, kNotSaved);
  VELMORA_FIELD(SentouWait, kNotSaved);
  VELMORA_FIELD(HoryoShoguuMi, kNotSaved);
  VELMORA_FIELD(GameMode, kNotSaved);
  VELMORA_FIELD(WindowState, kNotSaved);
  VELMORA_FIELD(SelCom, kNotSaved);
  VELMORA_FIELD(SelToshi, kNotSaved);
  VELMORA_FIELD(SelTo, kNotSaved);
  VELMORA_FIELD(SelKun, kNotSaved);
  VELMORA_FIELD(SelBu, kNotSaved);
  VELMORA_FIELD(SelTo2, kNotSaved);
  VELMORA_FIELD(SelKun2, kNotSaved);
  VELMORA_FIELD(Kahi, kNotSaved);
  VELMORA_FIELD(Kingaku, kNotSaved);
  VELMORA_FIELD(Kousakusha, kNotSaved);
  VELMORA_FIELD(KousakushaNo, kNotSaved);
  VELMORA_FIELD(Ransuu, kNotSaved);

  // The title, the windows and the music
  VELMORA_FIELD(RogoZumi, kNotSaved);
  VELMORA_FIELD(FullScreen, kNotSaved);
  VELMORA_FIELD(BgmOK, kNotSaved);
  VELMORA_FIELD(EndingStep, kNotSaved);
  VELMORA_FIELD(TitleLoad, kNotSaved);
  VELMORA_FIELD(SaveSlot, kNotSaved);
  VELMORA_FIELD(SlotNen, kNotSaved);
  VELMORA_FIELD(SlotTsuki, kNotSaved);
  VELMORA_FIELD(SlotKun, kNotSaved);
  VELMORA_FIELD(SlotKunBu, kNotSaved);
  VELMORA_FIELD(AmiWakuFlg, kNotSaved);
  VELMORA_FIELD(SlideHoukou, kNotSaved);
  VELMORA_FIELD(YureZumi, kNotSaved);
  VELMORA_FIELD(SengoIkkaiFlg, kNotSaved);
  VELMORA_FIELD(SakasaFlg, kNotSaved);

  // Battle: a war is never open across a save
  VELMORA_FIELD(KouKun, kNotSaved);
  VELMORA_FIELD(ShuKun, kNotSaved);
  VELMORA_FIELD(TekiKun, kNotSaved);
  VELMORA_FIELD(SenKeitai, kNotSaved);
  VELMORA_FIELD(NokoriNichi, kNotSaved);
  VELMORA_FIELD(ButaiBu, kNotSaved);
  VELMORA_FIELD(YasenPhase, kNotSaved);
  VELMORA_FIELD(YasenStep, kNotSaved);
  VELMORA_FIELD(KoudouKun, kNotSaved);
  VELMORA_FIELD(HanashiteKun, kNotSaved);
  VELMORA_FIELD(ButaiJoutai, kNotSaved);
  VELMORA_FIELD(Keiryaku, kNotSaved);
  VELMORA_FIELD(SengoSerifuFlg, kNotSaved);
  VELMORA_FIELD(JunbiKun, kNotSaved);
  VELMORA_FIELD(SentakuWaku, kNotSaved);
  VELMORA_FIELD(WarikomiFlg, kNotSaved);
  VELMORA_FIELD(SentouJun, kNotSaved);
  VELMORA_FIELD(GamenHei, kNotSaved);
  VELMORA_FIELD(ShutsuHei, kNotSaved);
  VELMORA_FIELD(Shiki, kNotSaved);
  VELMORA_FIELD(Kunren, kNotSaved);
  VELMORA_FIELD(Hirou, kNotSaved);
  VELMORA_FIELD(ShikiMeter, kNotSaved);
  VELMORA_FIELD(KunrenMeter, kNotSaved);
  VELMORA_FIELD(HirouMeter, kNotSaved);
  VELMORA_FIELD(ButaiShogun, kNotSaved);
  VELMORA_FIELD(ButaiBuyuu, kNotSaved);
  VELMORA_FIELD(ShikiHikitsugi, kNotSaved);
  VELMORA_FIELD(ShutsugekiFlg, kNotSaved);
  VELMORA_FIELD(GoryuuHei, kNotSaved);
  VELMORA_FIELD(RoujouHei, kNotSaved);
  VELMORA_FIELD(SenHeiKei, kNotSaved);
  VELMORA_FIELD(Yumiya, kNotSaved);
  VELMORA_FIELD(SenKunren, kNotSaved);
  VELMORA_FIELD(ButaiSuu, kNotSaved);
  VELMORA_FIELD(SenKyori, kNotSaved);
  VELMORA_FIELD(SenNichi, kNotSaved);
  VELMORA_FIELD(SenTurn, kNotSaved);
  VELMORA_FIELD(GoryuuFlg, kNotSaved);
  VELMORA_FIELD(EngunKun, kNotSaved);
  VELMORA_FIELD(EngunBu, kNotSaved);
  VELMORA_FIELD(EngunTouchaku, kNotSaved);
  VELMORA_FIELD(EngunTettai, kNotSaved);
  VELMORA_FIELD(EngunJoutai, kNotSaved);
  VELMORA_FIELD(Higai, kNotSaved);
  VELMORA_FIELD(HigaiNichi, kNotSaved);
  VELMORA_FIELD(HigaiKei, kNotSaved);
  VELMORA_FIELD(KeiryakuEE, kNotSaved);
  VELMORA_FIELD(ShikiGen, kNotSaved);
  VELMORA_FIELD(HoryoHei, kNotSaved);
  VELMORA_FIELD(FushouKei, kNotSaved);
  VELMORA_FIELD(SishaKei, kNotSaved);
  VELMORA_FIELD(SenKekka, kNotSaved);
  VELMORA_FIELD(ShouriKun, kNotSaved);
  VELMORA_FIELD(HaibokuKun, kNotSaved);
  VELMORA_FIELD(SinHonkyo, kNotSaved);
  VELMORA_FIELD(HokakuBu, kNotSaved);
  VELMORA_FIELD(HokakuSuu, kNotSaved);
  VELMORA_FIELD(HoryoNo, kNotSaved);
  VELMORA_FIELD(HoryoKun, kNotSaved);
  VELMORA_FIELD(HoryoAiteKun, kNotSaved);

  // The field battle
  VELMORA_FIELD(AiteKun, kNotSaved);
  VELMORA_FIELD(Jikoku, kNotSaved);
  VELMORA_FIELD(Hanare, kNotSaved);
  VELMORA_FIELD(YasenInterval, kNotSaved);
  VELMORA_FIELD(KoujouCom, kNotSaved);
  VELMORA_FIELD(YComFlg, kNotSaved);
  VELMORA_FIELD(EngunKekka, kNotSaved);
  VELMORA_FIELD(KeiryakuZenmetsu, kNotSaved);
  VELMORA_FIELD(KeiryakuHyouji, kNotSaved);
  VELMORA_FIELD(KoukaHyouji, kNotSaved);
  VELMORA_FIELD(ToppaFlg, kNotSaved);
  VELMORA_FIELD(KoujouSaiKettei, kNotSaved);
  VELMORA_FIELD(Jin, kNotSaved);
  VELMORA_FIELD(JinMax, kNotSaved);
  VELMORA_FIELD(Chikei, kNotSaved);
  VELMORA_FIELD(Meirei, kNotSaved);
  VELMORA_FIELD(ZenMeirei, kNotSaved);
  VELMORA_FIELD(IdouSaki, kNotSaved);
  VELMORA_FIELD(KonranSuu, kNotSaved);
  VELMORA_FIELD(TosshutsuSuu, kNotSaved);
  VELMORA_FIELD(YowaIchi, kNotSaved);
  VELMORA_FIELD(NeraiIchi, kNotSaved);
  VELMORA_FIELD(HeiTaiSuu, kNotSaved);
  VELMORA_FIELD(KeiryakuJunbi, kNotSaved);
  VELMORA_FIELD(OidashiFlg, kNotSaved);
  VELMORA_FIELD(SaiyouNerai, kNotSaved);
  VELMORA_FIELD(IkkiTairyoku, kNotSaved);
  VELMORA_FIELD(IkkiYoku, kNotSaved);
  VELMORA_FIELD(TokugiBu, kNotSaved);
  VELMORA_FIELD(TokugiAite, kNotSaved);
  VELMORA_FIELD(OmakeBu, kNotSaved);
  VELMORA_FIELD(IkkiKun1, kNotSaved);
  VELMORA_FIELD(IkkiIchi1, kNotSaved);
  VELMORA_FIELD(IkkiKun2, kNotSaved);
  VELMORA_FIELD(IkkiIchi2, kNotSaved);
  VELMORA_FIELD(IkkiKai, kNotSaved);
  VELMORA_FIELD(IkkiSei, kNotSaved);
  VELMORA_FIELD(IkkiShouKun, kNotSaved);
  VELMORA_FIELD(IkkiShouIchi, kNotSaved);
  VELMORA_FIELD(IkkiHaiKun, kNotSaved);
  VELMORA_FIELD(IkkiHaiIchi, kNotSaved);
  VELMORA_FIELD(IkkiUnmei, kNotSaved);
  VELMORA_FIELD(YoruSakusen, kNotSaved);
  VELMORA_FIELD(UchiteKun, kNotSaved);
  VELMORA_FIELD(HigaiKun, kNotSaved);
  VELMORA_FIELD(HyoujiHei, kNotSaved);
  VELMORA_FIELD(HeiMan, kNotSaved);
  VELMORA_FIELD(HeiSen, kNotSaved);
  VELMORA_FIELD(HeiHasuu, kNotSaved);
  VELMORA_FIELD(HeiKomaSuu, kNotSaved);
  VELMORA_FIELD(JinkeiNo, kNotSaved);
  VELMORA_FIELD(JinX, kNotSaved);
  VELMORA_FIELD(JinY, kNotSaved);
  VELMORA_FIELD(JinXMae, kNotSaved);
  VELMORA_FIELD(JinYMae, kNotSaved);
  VELMORA_FIELD(JinSisha, kNotSaved);
  VELMORA_FIELD(SishaSuu, kNotSaved);
  VELMORA_FIELD(SenShuuryou, kNotSaved);
  VELMORA_FIELD(SenKekkaKae, kNotSaved);
  VELMORA_FIELD(BubunCode, kNotSaved);

  // The siege
  VELMORA_FIELD(KoujouPhase, kNotSaved);
  VELMORA_FIELD(KoujouWait, kNotSaved);
  VELMORA_FIELD(KoujouWaitTbl, kNotSaved);
  VELMORA_FIELD(KoujouComMae, kNotSaved);
  VELMORA_FIELD(KankokuZumi, kNotSaved);
  VELMORA_FIELD(KoujouHoushin, kNotSaved);
  VELMORA_FIELD(KoujouWarikomi, kNotSaved);
  VELMORA_FIELD(KoujouBGM, kNotSaved);
  VELMORA_FIELD(KoujouKou, kNotSaved);
  VELMORA_FIELD(KJcomOK, kNotSaved);
  VELMORA_FIELD(KoujouGrStep, kNotSaved);
  VELMORA_FIELD(KoujouGrKind, kNotSaved);

  // Input: the list or candidates a window shows
  VELMORA_FIELD(ListSuu, kNotSaved);
  VELMORA_FIELD(ListTop, kNotSaved);
  VELMORA_FIELD(ListBu, kNotSaved);
  VELMORA_FIELD(ListPageFlg, kNotSaved);
  VELMORA_FIELD(GaitouSuu, kNotSaved);
  VELMORA_FIELD(GaitouBu, kNotSaved);
  VELMORA_FIELD(GaitouSentaku, kNotSaved);

  VELMORA_FIELD(ComOK, kNotSaved);
  VELMORA_FIELD(ZeiHoukoku, kNotSaved);

  // Fixed tables, filled at every new game
  VELMORA_FIELD(MibunName, kNotSaved);
  VELMORA_FIELD(MibunColor, kNotSaved);
  VELMORA_FIELD(NouryokuColor, kNotSaved);
  VELMORA_FIELD(SingenHi, kNotSaved);
  VELMORA_FIELD(SingenName, kNotSaved);
  VELMORA_FIELD(SeikakuMokuhyou, kNotSaved);
  VELMORA_FIELD(SeikakuHei, kNotSaved);
  VELMORA_FIELD(SeikakuSentou, kNotSaved);
  VELMORA_FIELD(SeikakuNaisei, kNotSaved);
  VELMORA_FIELD(NaiseiPattern, kNotSaved);
  VELMORA_FIELD(SeikakuSenryaku, kNotSaved);
  VELMORA_FIELD(JinkeiAlgo1, kNotSaved);
  VELMORA_FIELD(JinkeiAlgo2, kNotSaved);
  VELMORA_FIELD(KougekiHyou, kNotSaved);
  VELMORA_FIELD(MeireiName, kNotSaved);
  VELMORA_FIELD(MeireiKougeki, kNotSaved);
  VELMORA_FIELD(MeireiHirou, kNotSaved);
  VELMORA_FIELD(ChikeiName, kNotSaved);
  VELMORA_FIELD(KeiryakuName, kNotSaved);
  VELMORA_FIELD(BuKakei, kNotSaved);
  VELMORA_FIELD(BuMizuKei, kNotSaved);
  VELMORA_FIELD(BuSankei, kNotSaved);
  VELMORA_FIELD(BuRakuseki, kNotSaved);

#undef VELMORA_FIELD
}

}  // namespace velmora
