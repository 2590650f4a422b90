// Form1: the one object that holds the whole state of the game, from the start of the program
// to its end. Generals, cities and lords are columns across parallel arrays indexed by their
// numbers; index 0 exists everywhere and stands for none.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace velmora {

using i8 = std::int8_t;
using u8 = std::uint8_t;
using i16 = std::int16_t;
using i32 = std::int32_t;

// Arrays are declared by their last index, as the game counts them: ArrayTo<i16, 203> is
// indexed 0..203, ArrayTo2<u8, 200, 15> is F[0..200][0..15].
template <typename T, std::size_t Last>
using ArrayTo = std::array<T, Last + 1>;
template <typename T, std::size_t LastA, std::size_t LastB>
using ArrayTo2 = std::array<ArrayTo<T, LastB>, LastA + 1>;
template <typename T, std::size_t LastA, std::size_t LastB, std::size_t LastC>
using ArrayTo3 = std::array<ArrayTo2<T, LastB, LastC>, LastA + 1>;

// Entity numbers: generals 1..203, cities 1..21, lords 1..15.
inline constexpr int kBushoLast = 203;
inline constexpr int kToshiLast = 21;
inline constexpr int kKunLast = 15;

// The most entries each membership list can hold (its positions are 1..bound).
inline constexpr int kKunBushoBound = 200;
inline constexpr int kZaiyaBound = 50;
inline constexpr int kTaikiBound = 200;
// A war's prisoners of one side: room for every general of the game and some to spare.
inline constexpr int kHokakuBound = 209;
inline constexpr int kKobushoBound = 100;

struct Form1 {
  // ---- The mode machine and the title ----
  i16 GameMode = 0;        // the mode machine: the part of the program running
  i16 WindowState = 0;     // and the screen or window it is in
  bool RogoZumi = false;   // the maker's logo has been shown in this run
  i16 FullScreen = 0;      // -1 full screen, 0 windowed (edition 3 only)
  bool BgmOK = false;      // music may be started
  u8 EndingStep = 0;       // the staff roll's step: 255 start, 12..57 the pairs, 58 logo, 59 close
  bool TitleLoad = false;  // a save is being loaded from the title
  u8 SaveSlot = 0;         // 0..2 a save slot, 3 the new-game line
  // The summaries of the three save slots the title and the options window show (0..2).
  ArrayTo<u8, 2> SlotNen{}, SlotTsuki{};
  ArrayTo<u8, 2> SlotKun{};                 // the player's lord in the slot; 0 = empty
  ArrayTo2<i16, kKunLast, 2> SlotKunBu{};  // (lord, slot): every lord's general in the slot

  // ---- Pacing ----
  i16 NaiseiMsgSpeed = 0;  // option: strategy message speed, 0 fastest .. 9
  i16 SentouMsgSpeed = 0;  // option: battle message speed, 0 fastest .. 9
  i16 NaiseiWait = 0;      // ms after a strategy message, from NaiseiMsgSpeed
  i16 SentouWait = 0;      // pause of a battle message, from SentouMsgSpeed

  // ---- Mouse and command buttons ----
  u8 SelCom = 0;       // command button under the mouse, 0 = none
  u8 SelToshi = 0;     // city whose marker is under the mouse, 0 = none

  // ---- Windows and slides ----
  bool AmiWakuFlg = false;  // the city-information window is being built: hatched frame
  u8 SlideHoukou = 0;       // speech window on screen: 0 none, 1 came from the left, 2 right
  bool YureZumi = false;    // the last battle message shook the screen
  bool SengoIkkaiFlg = false;  // the war result's map is shown by one scene (496), not two
  i16 SenKeitai = 0;    // kind of war: 1 siege then field, 2 field battle, 3 siege only
  i32 Ransuu = 0;  // the shared random scratch value: the last interval drawn for a clock
  bool SakasaFlg = false;  // general 89's proposal is marked: every face shows him upside down

  // ---- Values one procedure hands to the next ----
  u8 SelTo = 0;   // city of the action being prepared
  u8 SelKun = 0;  // lord of the action being prepared
  u8 SelBu = 0;   // general of the action being prepared, or the one speaking
  u8 SelTo2 = 0;  // a second city of the action (a proposal's second subject)
  u8 SelKun2 = 0;  // a second lord: the partner whose alliance a proposal would end
  i16 Kahi = 0;   // result of the last check, 1 = possible
  i16 Kingaku = 0;         // the gift of the alliance being negotiated
  ArrayTo<u8, 4> Kousakusha{};  // volunteers for the player's scheme, 0 = none
  u8 KousakushaNo = 0;     // position of the volunteer now speaking

  // ---- Generals (Busho), 0..203; "scenario" fields come from the general data file ----
  ArrayTo<std::string, kBushoLast> BuName{};  // name; entry 0 is empty
  ArrayTo<std::string, kBushoLast> BuYomi{};  // reading in hiragana
  ArrayTo<i32, kBushoLast> BuMibun{};         // status 1..6, index into MibunName
  ArrayTo<i16, kBushoLast> BuShogun{};        // 0 = cannot lead an army unit
  ArrayTo<i16, kBushoLast> BuBuyuu{};         // valour
  ArrayTo<i16, kBushoLast> BuGunshi{};        // strategy
  ArrayTo<i16, kBushoLast> BuSeisai{};        // administration
  ArrayTo<i16, kBushoLast> BuJintoku{};       // virtue
  ArrayTo<u8, kBushoLast> BuShusshin{};  // home city, where he lives while free
  ArrayTo<u8, kBushoLast> BuChichi{};    // father; 187's is the one value of these that is saved
  ArrayTo<i16, kBushoLast> BuFumanGen{};  // discontent at which he leaves
  ArrayTo<i16, kBushoLast> BuFuman{};     // discontent, 0..BuFumanGen
  ArrayTo<i16, kBushoLast> BuKyuyou{};  // rest 0..6; -1 while chosen for a sortie
  ArrayTo<u8, kBushoLast> BuKuchou{};   // speech style
  ArrayTo<u8, kBushoLast> BuSekkyoku{};  // battle temperament: advance and retreat
  ArrayTo<u8, kBushoLast> BuYobi{};  // kept from the data file, used by nothing
  ArrayTo<u8, kBushoLast> BuSenpou{};   // battle tactic type of the computer's side
  ArrayTo<u8, kBushoLast> BuHeishu{};   // battle value of the charge and order rules
  ArrayTo<u8, kBushoLast> BuTokugi{};   // special skill
  ArrayTo<i16, kBushoLast> BuToujou{};  // year from which a waiting general appears
  // A free general wandered this month: he moves at most once, even into a city examined later.
  ArrayTo<u8, kBushoLast> BuIdouZumi{};
  ArrayTo<u8, kBushoLast> BuTousou{};   // escape value when he may be captured
  ArrayTo<u8, kBushoLast> BuKousaku{};  // scheme skill
  ArrayTo2<i32, 20, kBushoLast> BuSingen{};   // (slot 1..20, general): proposal numbers
  ArrayTo2<u8, 20, kBushoLast> BuKeiryaku{};  // (slot 1..20, general): battle plans

  // ---- Cities (Toshi), 0..21 ----
  ArrayTo<std::string, kToshiLast> ToshiName{};  // name; entry 0 is empty
  ArrayTo<i16, kToshiLast> ToshiX{}, ToshiY{};  // marker on the 768 x 576 map
  ArrayTo<u8, kToshiLast> ToshiKun{};           // owner lord
  ArrayTo<i16, kToshiLast> ToshiJouheki{};      // wall, shown divided by 10
  ArrayTo<i16, kToshiLast> ToshiJouhekiMax{};   // present ceiling of the wall
  ArrayTo<i16, kToshiLast> ToshiJouhekiGen{};   // fixed limit of that ceiling
  ArrayTo<i16, kToshiLast> ToshiKibo{};         // scale: tax base and troop ceiling
  ArrayTo<i16, kToshiLast> ToshiKiboMax{};      // fixed limit of the scale
  ArrayTo<u8, kToshiLast> ToshiJouhouFlg{};  // 1 = the player may see its figures
  ArrayTo<u8, kToshiLast> ZaiyaSuu{};        // free generals living there, 0..50
  ArrayTo2<u8, kZaiyaBound, kToshiLast> Zaiya{};  // (position, city): free generals
  ArrayTo<u8, kToshiLast> ToshiJouhekiHyouji{}, ToshiJouhekiMaxHyouji{};  // the two / 10, shown
  ArrayTo<i16, kToshiLast> ToshiSentakuFuka{};  // 1 = not to be picked in the open choice
  // (terrain 0..5, city): the city's battlefield pool, the tiles of each terrain not in use
  ArrayTo2<i32, 5, kToshiLast> ChikeiSuu{};

  // ---- Lords (Kunshu), 0..15 ----
  ArrayTo<i16, kKunLast> KunSeizon{};  // 1 while in the game
  ArrayTo<u8, kKunLast> KunBu{};       // his own general
  ArrayTo<u8, kKunLast> KunHonkyo{};   // capital
  ArrayTo<i16, kKunLast> KunMeisei{};      // fame 0..100
  ArrayTo<i32, kKunLast> KunKane{};        // gold
  ArrayTo<i16, kKunLast> KunNaiseiHi{};    // monthly cost of his policies
  ArrayTo<i32, kKunLast> KunKibo{};        // his cities' scale, summed
  ArrayTo<i16, kKunLast> KunKaihatsu{};    // development 0..100
  ArrayTo<i32, kKunLast> KunToshiSuu{};    // cities he owns
  ArrayTo2<i32, 4, kKunLast> KunNaisei{};  // (policy 1..4, lord): 0 off, 1 low, 3 high
  ArrayTo<i16, kKunLast> KunSihai{};       // control 0..100
  ArrayTo<u8, kKunLast> KunBushoSuu{};     // his generals, himself included; 0 = gone
  ArrayTo2<u8, kKunBushoBound, kKunLast> KunBusho{};  // (position, lord); position 1 is the lord
  ArrayTo<i32, kKunLast> KunKougekiHei{};  // attack troops, the pool armies are raised from
  ArrayTo<i32, kKunLast> KunShubiHei{};    // defence troops, the garrison of all his cities
  ArrayTo<i16, kKunLast> KunShubiHasuu{};     // KunShubiHei below a whole thousand
  ArrayTo<i32, kKunLast> KunKunrenHei{};      // trained troops, never above the total
  ArrayTo<i32, kKunLast> KunHeiryoku{};       // military strength
  ArrayTo<u8, kKunLast> KunMokuhyou{};        // target city of a computer lord, 0 = none
  ArrayTo<i16, kKunLast> KunGekibun{};        // call-to-arms state
  ArrayTo<i16, kKunLast> KunMokuhyouKotei{};  // 1 = the target city is fixed
  ArrayTo<i16, kKunLast> KunMokuhyouKun{};    // the target's owner when it was fixed
  ArrayTo<u8, kKunLast> KunSaijaku{};         // weakest reachable city not allied
  ArrayTo<i16, kKunLast> KunSeikaku{};  // personality type 1..5
  // Recounted from the fields above, never saved.
  ArrayTo<i32, kKunLast> KunSouHei{}, KunSouHeiK{};    // both pools; in thousands
  ArrayTo<i32, kKunLast> KunKunren{}, KunKunrenMax{};  // training %; trained-troop ceiling
  ArrayTo<i32, kKunLast> KunHeiMax{};                  // troop ceiling, at most 99000
  ArrayTo<i32, kToshiLast> KunHeiMaxK{};  // declared as wide as the cities; lords 1..15 used
  ArrayTo<i32, kKunLast> KunToushi{};  // share of his cities' yield, at most 100
  ArrayTo<i16, kKunLast> KunShogunRyoku{};  // his army's generalship
  ArrayTo<i16, kKunLast> KunBuyuuGoukei{}, KunSeisaiGoukei{};  // valour, administration summed
  ArrayTo<i32, kKunLast> KunKouManHyouji{}, KunKouSenHyouji{};  // attack troops: 10000s, 1000s
  ArrayTo<i32, kKunLast> KunShuManHyouji{}, KunShuSenHyouji{};  // defence troops: 10000s, 1000s
  ArrayTo<i16, kKunLast> KunToshiHei{};  // defence troops per city, in thousands

  // ---- Relations ----
  ArrayTo2<u8, kKunLast, kKunLast> Doumei{};         // 1 = allied; kept symmetric
  ArrayTo2<i16, kKunLast, kKunLast> DoumeiKikan{};   // months the alliance still runs
  ArrayTo2<u8, 3, kToshiLast> ToshiRinsetsu{};       // (slot 0..3, city): neighbours
  // (city, capital): by capital city, not by lord; 30 = not reachable.
  ArrayTo2<i16, kToshiLast, kToshiLast> ToshiKyori{};      // to another lord's city
  ArrayTo2<i16, kToshiLast, kToshiLast> ToshiEnkyori{};    // to one of his own cities
  ArrayTo2<i16, kToshiLast, kToshiLast> ZeiRitsu{};        // % of the city's yield that arrives
  ArrayTo2<i16, kToshiLast, kToshiLast> ToshiKyoriHyou{};  // fixed, for choosing a new capital

  // ---- Where a general is (besides KunBusho and Zaiya above) ----
  i16 TaikiSuu = 0;                   // number of waiting generals
  ArrayTo<i16, kTaikiBound> Taiki{};  // waiting to appear
  i16 KobushoSuu = 0;                 // number of children
  ArrayTo<i16, kKobushoBound> Kobusho{};  // children not yet of age

  // ---- Campaign ----
  u8 Nen = 0;    // year, 1 at a new game
  u8 Tsuki = 0;  // month 1..12
  bool GekkanFlg = false;  // a monthly event took the map over; it is shown again afterwards
  u8 TurnSuu = 0;                   // lords in this month's order
  ArrayTo<u8, kKunLast> TurnJun{};  // this month's order of lords, positions 1..TurnSuu
  u8 TurnNo = 0;                    // position in TurnJun of the lord acting
  i16 NowKun = 0;                   // the lord acting
  i16 SenryakuCount = 0;            // ticks of the strategy clock; a step every fourth
  // The generals drawn to make proposals this turn, positions 1..SingenSuu, and the one whose
  // proposal is being examined.
  ArrayTo<i16, 5> SingenBusho{};
  i16 SingenSuu = 0;
  i16 SingenNo = 0;
  i16 SingenJun = 0;  // loop position while a computer lord's proposers are examined
  u8 SingenBu = 0;    // the proposer now examined
  i16 SingenNow = 0;  // the proposal in hand (1..43), kept while the player decides; 0 = none
  // The strategic step the acting computer lord settled on: 1 war, 2 alliance, 3 search,
  // 4 scheme, 5 rest.
  i16 TakokuKoudou = 0;
  u8 MyKun = 0;  // the player's lord, 0 until he has chosen one
  i32 ShinarioNo = 0;     // scenario: 10 at a new game; 60, 70, 90 from a save
  u8 Gyakuzoku = 0;       // lord named traitor by the last call to arms
  u8 GekibunNen = 0;      // no new call to arms before this year
  i16 HoryoShoguuMi = 0;  // -1 until the player first decides a prisoner's fate

  // The six main commands: 1 available, 0 not; 10 in every entry closes the whole panel
  ArrayTo<u8, 6> ComOK{};
  // The player's last tax report: 0 income, 1 soldiers' pay, 2 retainers' pay
  ArrayTo<i32, 2> ZeiHoukoku{};

  // ---- Fixed tables, filled at every new game and never saved ----
  ArrayTo<std::string, 6> MibunName{};  // names of the statuses 1..6
  ArrayTo<i32, 6> MibunColor{};         // text colour of each status
  ArrayTo2<i32, 5, 6> NouryokuColor{};  // (ability label 1..5, status 1..6)
  ArrayTo<i32, 43> SingenHi{};            // gold cost of each proposal type 1..43
  ArrayTo<std::string, 43> SingenName{};  // name of each proposal type
  ArrayTo<i16, 5> SeikakuMokuhyou{}, SeikakuHei{}, SeikakuSentou{};  // per personality 1..5
  ArrayTo2<i16, 10, 5> SeikakuNaisei{};    // (draw 1..10, type 1..5)
  ArrayTo2<i16, 8, 4> NaiseiPattern{};     // (pattern 1..8, policy 1..4)
  ArrayTo2<i16, 15, 5> SeikakuSenryaku{};  // (draw 1..15, type 1..5)
  ArrayTo3<u8, 10, 6, 19> JinkeiAlgo1{};   // battle decision table
  ArrayTo3<u8, 10, 6, 2> JinkeiAlgo2{};    // night-battle decision table
  ArrayTo2<u8, 8, 6> KougekiHyou{};        // attack decision table
  // The war's fixed tables: each order's name, attack factor in tenths and fatigue, and the
  // terrain names.
  ArrayTo<std::string, 120> MeireiName{};
  ArrayTo<i32, 70> MeireiKougeki{};
  ArrayTo<u8, 120> MeireiHirou{};
  ArrayTo<std::string, 5> ChikeiName{};
  ArrayTo<std::string, 19> KeiryakuName{};  // the strategists' plans, by code 1..19
  // Per general, the terrain plans he knows: 火計 (forest), 水計 (river), 山計 (mountain),
  // 落石 (plain), read from his plan slots when a war begins.
  ArrayTo<u8, kBushoLast> BuKakei{}, BuMizuKei{}, BuSankei{}, BuRakuseki{};

  // ---- Battle (transient): the war now running, read by the speech windows and indicators ----
  u8 KouKun = 0;        // attacking lord; 0 = no war in progress
  u8 ShuKun = 0;        // defending lord
  u8 TekiKun = 0;       // the player's opponent: the defender when he attacks, else the attacker
  i16 NokoriNichi = 0;  // days the war may still last
  ArrayTo2<i16, 9, kKunLast> ButaiBu{};  // (slot 1..9, lord): the army's generals, 0 = empty
  i16 YasenPhase = 0;   // field-battle clock: 1, 11, 13 opening; 100..950 day; 1000..1100 night
  i16 YasenStep = 0;    // step reached within the current slot
  u8 KoudouKun = 0;     // the side acting in the current slot
  u8 HanashiteKun = 0;  // side of the general speaking in the current message
  ArrayTo<i16, kBushoLast> ButaiJoutai{};  // unit state: 1 normal, 2 confused, 3 over-advanced
  ArrayTo<i16, kKunLast> Keiryaku{};       // (lord): plan chosen by the side's strategist
  u8 SengoSerifuFlg = 0;  // the next battle message slides in slowly
  i16 JunbiKun = 0;       // the side whose army is being prepared
  u8 SentakuWaku = 0;     // slot button chosen in the sortie window (68..75), 0 = none
  // A slot button is chosen: a click on a candidate's row fills it. After the war: the notice
  // of captured generals has been shown.
  bool WarikomiFlg = false;
  // The phase reached by a war on the player, resumed after each of his choices. After the war:
  // 1 while the player holds audiences of his prisoners (the map under their window is put back
  // when they are done).
  u8 SentouJun = 0;
  ArrayTo<i16, kKunLast> GamenHei{};  // (lord): soldiers the troop figures on the field stand for
  // Per lord, his side of the war:
  ArrayTo<i32, kKunLast> ShutsuHei{};  // the army that fights now
  ArrayTo<i16, kKunLast> Shiki{}, Kunren{}, Hirou{};  // its morale, training, fatigue
  ArrayTo<i16, kKunLast> ShikiMeter{}, KunrenMeter{}, HirouMeter{};  // and their meter classes
  ArrayTo<i16, kKunLast> ButaiShogun{}, ButaiBuyuu{};  // army leadership, officers' valour
  i16 ShikiHikitsugi = 0;       // the garrison's morale carried into a siege of kind 3
  bool ShutsugekiFlg = false;   // the defender sends a field army
  ArrayTo<i32, kKunLast> GoryuuHei{};  // the defender's field army still on the march
  ArrayTo<i32, kKunLast> RoujouHei{};  // the garrison kept inside while the field army fights
  ArrayTo<i32, kKunLast> SenHeiKei{};  // his two troop pools once the army has been taken out
  ArrayTo<i32, kKunLast> Yumiya{};     // arrows carried, 0..99, one volley of a 1000-troop block
  ArrayTo<i32, kKunLast> SenKunren{};  // his training when the army set out, used after the war
  ArrayTo<i16, kKunLast> ButaiSuu{};   // leading units: 1 + the wings filled
  ArrayTo<i16, kKunLast> SenKyori{};   // days of march to the city: his arrival day
  u8 SenNichi = 0;                     // day of the war, 1..30
  i16 SenTurn = 0;                     // days fought since the defender's field army arrived
  bool GoryuuFlg = false;  // the defender's field army has arrived, or none is to come
  // A relief force for the side (per lord): the ally sending it, its leader, the battle turns
  // it arrives and withdraws on, and where it is (1 marching, 2 on the field, 0 gone).
  ArrayTo<u8, kKunLast> EngunKun{}, EngunBu{}, EngunTouchaku{}, EngunTettai{}, EngunJoutai{};
  // The day's reckoning of a battle between two computer lords, per side: the damage dealt to
  // him, the soldiers he lost today and in all, his strategist's plan (0 none, 1 morale,
  // 2 damage) and the morale it took from him.
  ArrayTo<i32, kKunLast> Higai{}, HigaiNichi{}, HigaiKei{};
  ArrayTo<u8, kKunLast> KeiryakuEE{};
  ArrayTo<i16, kKunLast> ShikiGen{};
  // Enemy soldiers he took prisoner, his wounded and his dead.
  ArrayTo<i32, kKunLast> HoryoHei{}, FushouKei{}, SishaKei{};
  // The war's result code (0 undecided, or a siege goes on), its winner and loser, and the new
  // capital of a lord whose capital fell.
  u8 SenKekka = 0;
  u8 ShouriKun = 0, HaibokuKun = 0;
  u8 SinHonkyo = 0;
  // (position 1..HokakuSuu, lord): the generals he captured in this war, 0 once dealt with. Room
  // for a fallen capital's whole roster, its castle lord and eight army slots.
  ArrayTo2<i16, kHokakuBound, kKunLast> HokakuBu{};
  ArrayTo<i16, kKunLast> HokakuSuu{};
  i16 HoryoNo = 0;                     // position of the prisoner being treated
  i16 HoryoKun = 0, HoryoAiteKun = 0;  // the lord treating his prisoners, and the other side

  // ---- The field battle (transient) ----
  // The clock and the sides of the slot: the other side, the hour (6, 12, 18, 24 at night), the
  // distance (10 apart, 0 engaged) and the last random interval drawn.
  u8 AiteKun = 0;
  i16 Jikoku = 0;
  i16 Hanare = 0;
  i16 YasenInterval = 0;
  // The player's answer in a battle: 1 retreat, 2 continue, 3 new tactic, 4 night retreat,
  // 5 night plan, 11 plan adopted, 12 plan rejected (the siege's command shares it).
  u8 KoujouCom = 0;
  ArrayTo2<i16, 3, 2> YComFlg{};  // the day commands' availability; (2, 1) = 12: no continue
  u8 EngunKekka = 0;              // what the relief-force check of the slot found
  bool KeiryakuZenmetsu = false;  // a strategist's plan has annihilated an army
  u8 KeiryakuHyouji = 0;          // the formation chart shows a plan's effect
  // The chart shows an effect: 1 the follow-up hit; after a duel 1 or 2 the loser killed, 11 or
  // 12 taken (the second of each pair when the winner defends).
  i16 KoukaHyouji = 0;
  u8 ToppaFlg = 0;                // a break-through this slot: its figures differ
  i16 KoujouSaiKettei = 0;        // the siege must choose its course again
  // Per lord, his army in the field: formation meter and its ceiling, terrain, order now and
  // before, where his next move goes, the units confused and over-advanced, his weakest
  // leading slot and the enemy slot his order aims at, his 1000-troop blocks, and the plan his
  // strategist prepares (turns left) and whether he drove the enemy onto a plan's ground.
  ArrayTo<i16, kKunLast> Jin{}, JinMax{};
  ArrayTo<i16, kKunLast> Chikei{};
  ArrayTo<i16, kKunLast> Meirei{}, ZenMeirei{};
  ArrayTo<u8, kKunLast> IdouSaki{};
  ArrayTo<i16, kKunLast> KonranSuu{}, TosshutsuSuu{};
  ArrayTo<i16, kKunLast> YowaIchi{};
  ArrayTo<u8, kKunLast> NeraiIchi{};
  ArrayTo<i16, kKunLast> HeiTaiSuu{};
  ArrayTo<i16, kKunLast> KeiryakuJunbi{};
  ArrayTo<u8, kKunLast> OidashiFlg{};
  i16 SaiyouNerai = 0;  // the enemy slot the proposed plan aims at
  // Per general: a duel's strength left and the eagerness to fight one.
  ArrayTo<i16, kBushoLast> IkkiTairyoku{}, IkkiYoku{};
  // The slot's events: the general using his special skill and the enemy slot facing him (1, 3,
  // 2 for his slots 1, 2, 3); the officer attacking alone.
  u8 TokugiBu = 0, TokugiAite = 0;
  u8 OmakeBu = 0;
  // A duel: the challenger's and the challenged officer's side and slot (5..8), the round
  // (1..10), the balance (from 100; 80 or less the challenger wins, 120 or more the other),
  // the winner's and loser's side and slot, and the loser's fate (1 killed, 2 taken).
  u8 IkkiKun1 = 0, IkkiIchi1 = 0, IkkiKun2 = 0, IkkiIchi2 = 0;
  u8 IkkiKai = 0, IkkiSei = 0;
  u8 IkkiShouKun = 0, IkkiShouIchi = 0, IkkiHaiKun = 0, IkkiHaiIchi = 0;
  u8 IkkiUnmei = 0;
  // Per lord, his night plan: 1 夜襲 night raid, 2 警戒 on guard, 3 休息 rest, 4 酒宴 feast; it
  // stands until the next night.
  ArrayTo<u8, kKunLast> YoruSakusen{};
  // The striking and the suffering side of the loss being applied.
  u8 UchiteKun = 0, HigaiKun = 0;
  // The troop figures: troops when they were last laid out (1 attacker, 2 defender), and per
  // lord those troops in ten-thousands, thousands and the rest, and the figures they make.
  ArrayTo<i32, 2> HyoujiHei{};
  ArrayTo<i32, kKunLast> HeiMan{}, HeiSen{}, HeiHasuu{};
  ArrayTo<i16, kKunLast> HeiKomaSuu{};
  // The formation chart, per side (0 attacker, 1 defender): the figure of the nine blocks, each
  // block's place now and before, the casualties the chart shows, and those counted since.
  ArrayTo<u8, 1> JinkeiNo{};
  ArrayTo2<i16, 8, 1> JinX{}, JinY{}, JinXMae{}, JinYMae{};
  ArrayTo<i32, 1> JinSisha{}, SishaSuu{};
  // How the battle ended (1 ordinary, 2 and 3 a plan's annihilation won by the defender, the
  // attacker), and the second code held while the attacker's annihilation is handled.
  u8 SenShuuryou = 0;
  u8 SenKekkaKae = 0;
  // The partial redraw the event a battle check just found needs (0 none), for the screen.
  i16 BubunCode = 0;

  // ---- The siege (transient) ----
  // The phase machine and its wait counter (a tick's work runs only when the count was 0 or
  // more), and the wait after a speech line by the battle-message speed.
  i16 KoujouPhase = 0;
  i16 KoujouWait = 0;
  ArrayTo<i16, 9> KoujouWaitTbl{};
  // The previous day's command (0 forces the next to be announced), the war kind at which a
  // call to surrender was made, the computer attacker's preferred assault (1 force, 2 gate), the
  // day the attacking player is asked again, and whether the siege music has started.
  u8 KoujouComMae = 0;
  u8 KankokuZumi = 0;
  u8 KoujouHoushin = 0;
  u8 KoujouWarikomi = 0;
  bool KoujouBGM = false;
  ArrayTo<i32, 8> KoujouKou{};   // the day's terms 1..8
  ArrayTo<i16, 225> KJcomOK{};  // siege commands 221..225: 1 enabled
  // The drawing sub-step (0 the gauge, 1 the slide cleared, 2 and more the action's animation)
  // and the action to animate (0 none, 1 force, 2 gate, 3 starve).
  u8 KoujouGrStep = 0, KoujouGrKind = 0;

  // ---- Input (transient): the list or candidates a window shows, read by the mouse's hover ----
  i16 ListSuu = 0;               // entries of the list in the city-information window
  i16 ListTop = 0;               // list position before the first row shown on the page
  ArrayTo<i16, 10> ListBu{};     // the generals on the rows of that page, 0 for an empty row
  i16 ListPageFlg = 0;           // -1 while the list runs to more than one page
  i16 GaitouSuu = 0;             // candidates of the sortie or city-lord window
  // Candidate generals, positions 1..GaitouSuu; room for a whole roster of 200, which the
  // candidates of a sortie are drawn from.
  ArrayTo<i16, 200> GaitouBu{};
  ArrayTo<i16, 4> GaitouSentaku{};  // positions of GaitouBu drawn for a computer army, 0 = none

  // Two states are equal when every field is: what a replay or a load must reproduce.
  bool operator==(const Form1&) const = default;
};

// The game's state object.
extern Form1& F;

}  // namespace velmora
