// The player's army as he names it in the sortie and city-lord windows, and as it is made ready
// when the window closes.
#include "war/player_army.h"

#include <algorithm>
#include <cmath>

#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/lists.h"
#include "state/roster_bounds.h"
#include "war/raise_army.h"

namespace velmora {
namespace {

constexpr int kRowsPerPage = 5;
constexpr int kFirstSlotButton = 67;  // slot s is button 67 + s

bool Attacking() { return F.KouKun != 0 && F.KouKun == F.MyKun; }

// A general back at the end of JunbiKun's roster. A full roster (a damaged save) keeps him in
// the slot rather than losing him.
bool BackToRoster(int slot) {
  const int kun = F.JunbiKun;
  const int bu = F.ButaiBu[slot][kun];
  if (bu == 0) return false;
  if (!AppendKunBusho(F, kun, bu)) return false;
  F.ButaiBu[slot][kun] = 0;
  return true;
}

}  // namespace

void GaitouSakusei(int code) {
  // The commander's list starts with the lord himself, so he is always offered first.
  if (code == 68) {
    for (int status : {1, 6, 4}) GaitouKuwae(status);
  } else if (code == 69 || code == 70 || code == 100) {
    for (int status : {6, 4}) GaitouKuwae(status);
  } else if (code == 71) {
    for (int status : {6, 5}) GaitouKuwae(status);
  } else if (code >= 72 && code <= 75) {
    for (int status : {4, 2}) GaitouKuwae(status);
  }
}

void KunBushoNozoku(int slot) {
  const int kun = F.JunbiKun;
  if (!IsKunshu(kun) || slot < 1 || slot > 9) return;
  const int p = FindKunBusho(F, kun, F.ButaiBu[slot][kun]);
  if (p != 0) RemoveKunBushoAt(F, kun, p);
}

void SetListPage() { F.ListPageFlg = F.GaitouSuu > kRowsPerPage ? -1 : 0; }

void NextGBusho(int SelCom) {
  // Back from the first page wraps round to the last, forward from the last to the first.
  if (SelCom == 58 || SelCom == 86) {
    F.ListTop = i16(F.ListTop > 0 ? std::max(F.ListTop - kRowsPerPage, 0)
                    : F.GaitouSuu > 0 ? (F.GaitouSuu - 1) / kRowsPerPage * kRowsPerPage : 0);
  } else if (SelCom == 59 || SelCom == 87) {
    const int next = F.ListTop + kRowsPerPage;
    F.ListTop = i16(next < F.GaitouSuu ? next : 0);
  }
}

bool ChooseSortieSlot(int button) {
  const int kun = F.JunbiKun;
  if (!IsKunshu(kun) || button < 68 || button > 75) return false;
  const bool returned = BackToRoster(button - kFirstSlotButton);
  if (returned) SortBusho(kun);
  F.GaitouSuu = 0;
  F.ListTop = 0;
  F.SentakuWaku = u8(button);
  F.WarikomiFlg = true;
  GaitouSakusei(button);
  SortGaitou(button);
  SetListPage();
  return returned;
}

bool PutCandidateInSlot(int row) {
  const int kun = F.JunbiKun;
  const int p = row + F.ListTop;
  if (!F.WarikomiFlg || !IsKunshu(kun) || p < 1 || p > F.GaitouSuu) return false;
  if (F.SentakuWaku < 68 || F.SentakuWaku > 75) return false;
  const int slot = F.SentakuWaku - kFirstSlotButton;
  F.ButaiBu[slot][kun] = F.GaitouBu[p];
  KunBushoNozoku(slot);
  SortBusho(kun);
  F.Kahi = 0;
  F.GaitouSuu = 0;
  F.ListTop = 0;
  F.ListPageFlg = 0;
  F.SentakuWaku = 0;
  F.WarikomiFlg = false;
  return true;
}

bool HeisiZougen(int SelCom) {
  const int kun = F.MyKun;
  if (!IsKunshu(kun) || SelCom < 60 || SelCom > 63) return false;
  // An attacker pays 100 a thousand and keeps his policies' cost in hand; a defender pays
  // nothing, his soldiers fighting at home.
  const i32 cost = Attacking() ? 100 : 0;
  const i32 reserve = Attacking() ? F.KunNaiseiHi[kun] : 0;
  const int times = SelCom == 60 || SelCom == 62 ? 10 : 1;
  bool first = false;
  for (int i = 0; i < times; ++i) {
    bool acted = false;
    if (SelCom <= 61) {
      if (F.KunKougekiHei[kun] >= 1000 && F.KunKane[kun] >= cost + reserve) {
        F.KunKougekiHei[kun] -= 1000;
        F.ShutsuHei[kun] += 1000;
        F.KunKane[kun] -= cost;
        acted = true;
      }
    } else if (F.ShutsuHei[kun] >= 1000) {
      F.ShutsuHei[kun] -= 1000;
      F.KunKougekiHei[kun] += 1000;
      F.KunKane[kun] += cost;
      acted = true;
    }
    if (i == 0) first = acted;
  }
  return first;
}

bool YumiyaZougen(int SelCom) {
  const int kun = F.MyKun;
  if (!IsKunshu(kun) || SelCom < 64 || SelCom > 67) return false;
  const int times = SelCom == 64 || SelCom == 66 ? 10 : 1;
  bool first = false;
  for (int i = 0; i < times; ++i) {
    bool acted = false;
    if (SelCom <= 65) {
      if (F.Yumiya[kun] < 99 && F.KunKane[kun] >= 10 + F.KunNaiseiHi[kun]) {
        ++F.Yumiya[kun];
        F.KunKane[kun] -= 10;
        acted = true;
      }
    } else if (F.Yumiya[kun] > 0) {
      --F.Yumiya[kun];
      F.KunKane[kun] += 10;
      acted = true;
    }
    if (i == 0) first = acted;
  }
  return first;
}

void ShutsujinCansel(int isBuModosu, int isKaneModosu) {
  const int kun = F.MyKun;
  if (!IsKunshu(kun)) return;
  if (isBuModosu != 0) {
    const i16 saved = F.JunbiKun;
    F.JunbiKun = i16(kun);
    for (int slot = 1; slot <= 8; ++slot) BackToRoster(slot);
    F.JunbiKun = saved;
  }
  if (isKaneModosu != 0) {
    F.KunKougekiHei[kun] += F.ShutsuHei[kun];
    if (Attacking()) F.KunKane[kun] += i32(RoundHalfEven(F.ShutsuHei[kun] / 10.0));
    F.KunKane[kun] += F.Yumiya[kun] * 10;
    F.ShutsuHei[kun] = 0;
    F.Yumiya[kun] = 0;
  }
  SortBusho(kun);
  ReHei(kun);
}

bool PutCityLord(int row) {
  const int kun = F.JunbiKun;
  const int p = row + F.ListTop;
  if (!IsKunshu(kun) || p < 1 || p > F.GaitouSuu) return false;
  F.ButaiBu[9][kun] = F.GaitouBu[p];
  return true;
}

bool ClearCityLord() {
  const int kun = F.JunbiKun;
  if (!IsKunshu(kun) || F.ButaiBu[9][kun] == 0) return false;
  F.ButaiBu[9][kun] = 0;
  return true;
}

void KetteiMyButai() {
  const int kun = F.MyKun;
  if (!IsKunshu(kun)) return;
  if (kun == F.ShuKun) {
    // A city without defence troops still holds out with a token garrison.
    if (F.KunShubiHei[kun] == 0) F.KunShubiHei[kun] = 50;
    F.GoryuuHei[kun] = F.ShutsuHei[kun];
    F.RoujouHei[kun] = F.KunToshiSuu[kun] > 0 ? F.KunShubiHei[kun] / F.KunToshiSuu[kun] : 0;
    F.ShutsuHei[kun] = F.RoujouHei[kun];
    F.KunShubiHei[kun] -= F.RoujouHei[kun];
  }
  F.SenHeiKei[kun] = F.KunKougekiHei[kun] + F.KunShubiHei[kun];
  if (kun == F.KouKun) CountShiki(kun, 1);
  F.ButaiSuu[kun] = i16(1 + (F.ButaiBu[2][kun] != 0) + (F.ButaiBu[3][kun] != 0));
}

void GamenHeiSettei(int kun) {
  if (kun < 1 || kun > kKunLast) return;
  const bool garrison = kun == F.ShuKun && (F.SenKeitai == 1 || F.SenKeitai == 3);
  F.GamenHei[kun] = i16(std::min<i32>(F.ShutsuHei[kun], garrison ? 1000 : 4000));
}

}  // namespace velmora
