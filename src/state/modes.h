// The screens and phases of the game by name. Two numbers steer the program: GameMode, the screen
// or phase now running, and WindowState, the base number of the window now open, to which the
// number of the button under the mouse is added to route a click. The values are the game's own
// (a recorded trace or a test names them by number), so each name stands for its value here and
// nowhere else: no other file spells a mode or a window by its number.
#pragma once

#include <cstdint>

namespace velmora {

// ---- GameMode: the screen now running ----
inline constexpr std::int16_t kModeMap = 0;  // the command phase; also the choice of lord
inline constexpr std::int16_t kModeTitle = 1;
inline constexpr std::int16_t kModeChooseLordPrompt = 2;  // "君主を選択して下さい"
inline constexpr std::int16_t kModeConfirmLord = 3;       // "…でよろしいですか？"
inline constexpr std::int16_t kModeCampaignStart = 4;     // "では始めます"
inline constexpr std::int16_t kModeComputerTurns = 5;     // the strategy clock runs the month
// The main commands: a city to choose on the map, then the question that confirms it.
inline constexpr std::int16_t kModeWarTarget = 6;
inline constexpr std::int16_t kModeConfirmWar = 7;
inline constexpr std::int16_t kModeAllianceTarget = 8;
inline constexpr std::int16_t kModeConfirmAlliance = 9;
inline constexpr std::int16_t kModeConfirmRest = 10;
inline constexpr std::int16_t kModeCapitalTarget = 11;
inline constexpr std::int16_t kModeConfirmCapital = 12;
inline constexpr std::int16_t kModeConfirmSearch = 13;
inline constexpr std::int16_t kModeSearching = 14;        // "…捜索中…"
inline constexpr std::int16_t kModeSearchNotFound = 15;   // "発見できませんでした"
inline constexpr std::int16_t kModeGeneralFound = 16;     // recruit him or not
inline constexpr std::int16_t kModeRecruitGreeting = 17;  // the new general's greeting
inline constexpr std::int16_t kModeSchemeTarget = 18;
inline constexpr std::int16_t kModeSchemeVolunteer = 19;
inline constexpr std::int16_t kModeCityDetails = 20;
inline constexpr std::int16_t kModeMovingCapital = 21;      // "…移動中…"
inline constexpr std::int16_t kModeCapitalMoved = 22;       // "…に移動しました"
inline constexpr std::int16_t kModeResting = 23;            // "休養します"
inline constexpr std::int16_t kModeNegotiating = 24;        // "…交渉中…"
inline constexpr std::int16_t kModeAllianceAccepted = 25;   // "…と同盟を" "締結しました"
inline constexpr std::int16_t kModeComingOfAge = 28;
inline constexpr std::int16_t kModeProposal = 26;  // a proposal waits for the player; its outcome
inline constexpr std::int16_t kModeRivalProposal = 27;  // a rival's proposal carried out
inline constexpr std::int16_t kModeRivalEnvoy = 29;      // "…の使者が" "密書を持って参りました"
inline constexpr std::int16_t kModeAllianceRefused = 30;  // "断られました"
inline constexpr std::int16_t kModeSortie = 32;           // the player names his army
inline constexpr std::int16_t kModeRivalAllianceOffer = 34;
// After a war: the notices of captured soldiers and generals, and each prisoner's fate.
inline constexpr std::int16_t kModeCapturedSoldiers = 35;
inline constexpr std::int16_t kModeCapturedGenerals = 36;
inline constexpr std::int16_t kModePrisonerFate = 37;  // the audience of a prisoner
inline constexpr std::int16_t kModePrisonerSoldiersLetGo = 31;  // the enemy let them go to him
inline constexpr std::int16_t kModePrisonersAllFreed = 33;      // "捕虜になった武将を" "解放しました"
inline constexpr std::int16_t kModePrisonerSoldiersJoined = 38;  // his decisions on soldiers
inline constexpr std::int16_t kModePrisonerSoldiersFreed = 39;
inline constexpr std::int16_t kModePrisonerSoldiersHome = 40;
inline constexpr std::int16_t kModePrisonerEmployed = 41;  // the prisoner's answer
inline constexpr std::int16_t kModePrisonerFreed = 42;
inline constexpr std::int16_t kModePrisonerExecuted = 43;
inline constexpr std::int16_t kModePrisonerRefuses = 49;
inline constexpr std::int16_t kModeRivalsAllied = 44;  // "…が…" "同盟を結んだようです"
inline constexpr std::int16_t kModeNobodyLeftToFind = 45;  // "在野武将はいないようです"
inline constexpr std::int16_t kModeSchemeUnderWay = 46;    // "工作実行中"
// The outcomes of a scheme, which the mode machine also takes as requests: after them the
// next lord's turn begins.
inline constexpr std::int16_t kModeSchemeRaid = 47;
inline constexpr std::int16_t kModeSchemeWallDamage = 48;
inline constexpr std::int16_t kModeSchemeFailed = 51;
// A war between two computer lords, as the player hears of it:
inline constexpr std::int16_t kModeLordDestroyed = 50;    // "…は滅亡しました"
inline constexpr std::int16_t kModeWarBegins = 52;        // "…軍が" "…に攻め込みました！"
inline constexpr std::int16_t kModeRivalsFighting = 53;   // "交戦中"
inline constexpr std::int16_t kModePrisonerJoined = 54;   // a rival's decision on a prisoner
inline constexpr std::int16_t kModePrisonerReleased = 55;
inline constexpr std::int16_t kModePrisonerBeheaded = 56;
inline constexpr std::int16_t kModePrisonerRescued = 57;
inline constexpr std::int16_t kModeNoSortie = 60;  // the attacked player sends no army (no scene)
inline constexpr std::int16_t kModeDefenderSallies = 61;  // "…軍は" "迎撃しました！"
inline constexpr std::int16_t kModeDefenderHoldsOut = 62; // "…軍は" "篭城しました！"
inline constexpr std::int16_t kModeWarWon = 63;           // "…軍が" "…軍に" "勝利しました！"
inline constexpr std::int16_t kModeWarLost = 64;          // "…軍は" "…軍に" "敗れました"
inline constexpr std::int16_t kModeWarDrawn = 69;         // "引き分けです" (as the defender's sortie)
inline constexpr std::int16_t kModeSiegeLifted = 70;      // "…軍は" "包囲を解いて撤退しました"
inline constexpr std::int16_t kModeCityLordPrompt = 66;  // "城主を選択して下さい"
inline constexpr std::int16_t kModeCityLordChoice = 67;
inline constexpr std::int16_t kModeOfferRelief = 68;  // "援軍を派遣しますか？"
inline constexpr std::int16_t kModeDefenderSortie = 69;
inline constexpr std::int16_t kModeFreeGenerals = 70;
inline constexpr std::int16_t kModeConfirmWindow = 72;
inline constexpr std::int16_t kModeConfirmWindowAsked = 73;
inline constexpr std::int16_t kModeCallToArmsNotice = 74;  // the acting lord's notice before it
inline constexpr std::int16_t kModeCallToArms = 75;
inline constexpr std::int16_t kModeCallToArmsIgnored = 76;  // "檄文に応じなかったため"
inline constexpr std::int16_t kModeGeneralLeaves = 77;
inline constexpr std::int16_t kModeGeneralAssassinated = 78;  // his last words
inline constexpr std::int16_t kModeConfirmSave = 79;
inline constexpr std::int16_t kModeTaxReport = 80;  // drawn as request 800 asks, then waits here
inline constexpr std::int16_t kModeOptions = 81;
inline constexpr std::int16_t kModeTimeLimitWarning = 85;
inline constexpr std::int16_t kModeTimeLimitQuestion = 86;
// General 89 dies in protest at a rejected proposal: his fall, then the news.
inline constexpr std::int16_t kModeOuruiFalls = 90;
inline constexpr std::int16_t kModeOuruiDied = 91;
// A discontented general leaves his lord or dies in protest: a rival's, or the player's own.
inline constexpr std::int16_t kModeRivalGeneralLeaves = 92;
inline constexpr std::int16_t kModeRivalGeneralDies = 93;
inline constexpr std::int16_t kModeOwnGeneralLeaves = 94;
inline constexpr std::int16_t kModeOwnGeneralDies = 95;
inline constexpr std::int16_t kModeUsurperWarning = 279;   // the usurper's words at the warning
inline constexpr std::int16_t kModeProposalPut = 260;  // a general puts his proposal to the player
// The generals' words in a field battle, by occasion (the speech files' modes).
inline constexpr std::int16_t kModeKeepCourse = -15;         // a commander keeps his course
inline constexpr std::int16_t kModeLoserLineBase = 300;      // + 1..14: the loser after a war
inline constexpr std::int16_t kModeLastCityLost = 306;       // the loser whose last city fell
inline constexpr std::int16_t kModeWinnerLineBase = 320;     // + 1..12: the winner after a war
inline constexpr std::int16_t kModeTakenPrisoner = 389;      // a general taken prisoner
inline constexpr std::int16_t kModeCaptorLine = 390;         // the captor after taking prisoners
inline constexpr std::int16_t kModeCaptorLineLast = 391;     // the captor's lines run 390..391
inline constexpr std::int16_t kModeSkillLineBase = 370;      // + the skill 1..6: it is used
inline constexpr std::int16_t kModeSkillVictimBase = 380;    // + the skill: its victim answers
inline constexpr std::int16_t kModeSoloAttack = 395;         // an officer attacks alone
inline constexpr std::int16_t kModeReliefArrives = 396;      // a relief force: it arrives,
inline constexpr std::int16_t kModeReliefThanks = 397;       // the helped commander thanks it,
inline constexpr std::int16_t kModeReliefAttacks = 398;      // it attacks,
inline constexpr std::int16_t kModeReliefWithdraws = 399;    // it withdraws,
inline constexpr std::int16_t kModeReliefFarewell = 400;     // and he sees it off
inline constexpr std::int16_t kModeOpeningAttacker = 501;    // the commanders open the battle
inline constexpr std::int16_t kModeOpeningDefender = 502;
inline constexpr std::int16_t kModeDawn = 503;
inline constexpr std::int16_t kModeNightfall = 504;
inline constexpr std::int16_t kModeSetSpeechLast = 522;      // duels and the other set speeches
// A duel: the challenge and its answer (505, 506), broken off (507, 508), the loser killed or
// taken (509, 510), the winner (511, 512), the commanders after it (513..516).
inline constexpr std::int16_t kModeDuelFirst = 505;
inline constexpr std::int16_t kModeDuelLast = 516;
inline constexpr std::int16_t kModeDuelRoundBase = 750;      // + 1..9 by the balance: a round
inline constexpr std::int16_t kModeNightPlanBase = 800;      // + the player's night plan 1..4
inline constexpr std::int16_t kModeEnemyNightPlanBase = 810; // + the enemy's night plan
inline constexpr std::int16_t kModeSiegeLineFirst = 841;     // the siege's speeches
inline constexpr std::int16_t kModeSiegeLineLast = 857;
inline constexpr std::int16_t kModeOrderLineBase = 600;      // + the order code: the order given
inline constexpr std::int16_t kModeEffectFirst = 701;        // an order's effect on a unit
inline constexpr std::int16_t kModeEffectLast = 719;
inline constexpr std::int16_t kModeWarResultOnce = 496;     // the war result's map, one scene
inline constexpr std::int16_t kModeWarResultFirst = 498;    // or two
inline constexpr std::int16_t kModeWarResultSecond = 499;
inline constexpr std::int16_t kModeBattleOrders = 500;      // the player's day orders
inline constexpr std::int16_t kModeNightOrders = 555;
inline constexpr std::int16_t kModeStrategistPlan = 666;
inline constexpr std::int16_t kModeFormationChart = 700;
// What follows an order in the field, each a general's line: the enemy's weakest leader
// confused; the formation shaken by a charge; broken through; shaken by a strike at a wing
// without leader; the charge parried; the forest alight; a confused unit calmed, or not; an
// over-advanced unit held back, or not; the charge held on favourite ground; a unit rushing
// ahead; the formation struck at a confused unit; the weakest leader unmoved; the strike
// withstood; the formation collapsed; the army burning; driven off its ground; the wing
// strengthened against the strike.
inline constexpr std::int16_t kModeWeakestConfused = 701;
inline constexpr std::int16_t kModeChargeShakes = 702;
inline constexpr std::int16_t kModeBrokenThrough = 703;
inline constexpr std::int16_t kModeWingShaken = 704;
inline constexpr std::int16_t kModeChargeParried = 705;
inline constexpr std::int16_t kModeForestAlight = 706;
inline constexpr std::int16_t kModeUnitCalmed = 707;
inline constexpr std::int16_t kModeUnitStillConfused = 708;
inline constexpr std::int16_t kModeUnitHeldBack = 709;
inline constexpr std::int16_t kModeUnitNotHeldBack = 710;
inline constexpr std::int16_t kModeChargeHeld = 711;
inline constexpr std::int16_t kModeUnitRushesAhead = 712;
inline constexpr std::int16_t kModeConfusedStruck = 713;
inline constexpr std::int16_t kModeWeakestUnmoved = 714;
inline constexpr std::int16_t kModeStrikeWithstood = 715;
inline constexpr std::int16_t kModeFormationCollapsed = 716;
inline constexpr std::int16_t kModeArmyBurning = 717;
inline constexpr std::int16_t kModeDrivenOff = 718;
inline constexpr std::int16_t kModeWingStrengthened = 719;
inline constexpr std::int16_t kModeStrategistLineFirst = 900;  // the strategist's lines
inline constexpr std::int16_t kModePlanProposed = 900;   // + the plan: he proposes it
inline constexpr std::int16_t kModePlanVictim = 920;     // + the plan: its victim reacts
// The capture of plans 13 and 14 (951..955) and the desertion of plan 19 (956..959 as it
// succeeds, 957 and 961 as it fails).
inline constexpr std::int16_t kModePlanSequenceFirst = 951;
inline constexpr std::int16_t kModePlanSequenceLast = 961;
inline constexpr std::int16_t kModePlanDropped = 993;
inline constexpr std::int16_t kModePlanSeenThrough = 994;   // the other side's strategist
inline constexpr std::int16_t kModePlanFoiled = 995;        // and the foiled author
inline constexpr std::int16_t kModePlanCarriedOut = 996;
inline constexpr std::int16_t kModePlanInProgress = 998;
inline constexpr std::int16_t kModePlanAdopted = 999;
inline constexpr std::int16_t kModeStrategistLineLast = 999;
inline constexpr std::int16_t kModeSiegeOrders = 1000;
inline constexpr std::int16_t kModeVictoryQuestion = -3;
inline constexpr std::int16_t kModeDefeatQuestion = -5;
// The staff roll: no screen, so every click is ignored until the title is back.
inline constexpr std::int16_t kModeStaffRoll = 999;
inline constexpr std::int16_t kModeSiegeOver = -25;   // the speech window over the siege's end
inline constexpr std::int16_t kModeBattleOver = -26;
inline constexpr std::int16_t kModeProposalNotice = -200;
inline constexpr std::int16_t kModeSiegeRetreat = -250;   // only the continue button listens
inline constexpr std::int16_t kModeBattleRetreat = -260;

// ---- Requests: left in GameMode for the processing timer, which opens the next screen ----
inline constexpr std::int16_t kRequestTitle = 1;  // the title, built afresh
inline constexpr std::int16_t kRequestTaxReport = 800;
inline constexpr std::int16_t kRequestGeneralFound = 1600;
inline constexpr std::int16_t kRequestRecruitGreeting = 1700;
inline constexpr std::int16_t kRequestSchemeVolunteer = 1900;
inline constexpr std::int16_t kRequestChooseLord = 2000;
inline constexpr std::int16_t kRequestProposal = 2600;
inline constexpr std::int16_t kRequestSortie = 3200;
inline constexpr std::int16_t kRequestRivalAllianceOffer = 3400;
inline constexpr std::int16_t kRequestCapturedSoldiers = 3500;
inline constexpr std::int16_t kRequestCapturedGenerals = 3600;
inline constexpr std::int16_t kRequestPrisonerFate = 3700;
inline constexpr std::int16_t kRequestBattleOrders = 5000;
inline constexpr std::int16_t kRequestBattleRetreat = 5100;
inline constexpr std::int16_t kRequestNightOrders = 5550;
inline constexpr std::int16_t kRequestStrategistPlan = 6660;
inline constexpr std::int16_t kRequestCityLordChoice = 6700;
inline constexpr std::int16_t kRequestOfferRelief = 6800;
inline constexpr std::int16_t kRequestDefenderSortie = 6900;
inline constexpr std::int16_t kRequestCallToArms = 7500;
inline constexpr std::int16_t kRequestGeneralLeaves = 7700;
inline constexpr std::int16_t kRequestTimeLimitWarning = 8500;
inline constexpr std::int16_t kRequestTimeLimitDefeat = 8600;
inline constexpr std::int16_t kRequestSiegeOrders = 10000;
inline constexpr std::int16_t kRequestSiegeRetreat = 10100;
inline constexpr std::int16_t kRequestBackToTitle = -40;
inline constexpr std::int16_t kRequestVictory = -30;
inline constexpr std::int16_t kRequestProposalNotice = -20;
inline constexpr std::int16_t kRequestBackToMap = -10;
inline constexpr std::int16_t kRequestDefeat = -50;

// ---- WindowState: the window now open, the base of a click's route ----
inline constexpr std::int16_t kWindowClosed = -1;  // no click reaches anything
inline constexpr std::int16_t kWindowMap = 1000;   // the map with its side panel
inline constexpr std::int16_t kWindowChooseLord = 2000;
inline constexpr std::int16_t kWindowAllianceTarget = 3000;
inline constexpr std::int16_t kWindowComputerTurns = 4000;
inline constexpr std::int16_t kWindowCapitalTarget = 5000;
inline constexpr std::int16_t kWindowTitle = 6000;
inline constexpr std::int16_t kWindowWarTarget = 7000;  // also the sortie window
inline constexpr std::int16_t kWindowProposal = 8000;
inline constexpr std::int16_t kWindowCityDetails = 9000;
inline constexpr std::int16_t kWindowAftermath = 10000;
inline constexpr std::int16_t kWindowSchemeTarget = 11000;
inline constexpr std::int16_t kWindowWarStart = 12000;  // the city-lord choice
inline constexpr std::int16_t kWindowFreeGenerals = 13000;
inline constexpr std::int16_t kWindowRecruitGreeting = 14000;
inline constexpr std::int16_t kWindowProposalNotice = 15000;
inline constexpr std::int16_t kWindowOptions = 16000;
inline constexpr std::int16_t kWindowFieldBattle = 20000;
inline constexpr std::int16_t kWindowAnimating = 22222;  // no click reaches anything
inline constexpr std::int16_t kWindowSiege = 25000;
inline constexpr std::int16_t kWindowSiegeContinue = 25777;
inline constexpr std::int16_t kWindowSiegeRunning = 26000;  // a click interrupts the siege
inline constexpr std::int16_t kWindowSiegeStart = 27000;
inline constexpr std::int16_t kWindowQuestion = 30000;  // the time limit's and endings' questions

}  // namespace velmora
