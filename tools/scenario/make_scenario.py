#!/usr/bin/env python3
"""Writes the standard scenario's data files from the readable roster beside this script.

    python3 tools/scenario/make_scenario.py          # rewrite data/ and src/state/busho_yomi.cpp
    python3 tools/scenario/make_scenario.py --check  # only report files that would change

Inputs: generals.txt (the 203 persons) and the decision tables written out below.
Outputs: data/dat2/BS1.dat; data/dat/{SG,SK,NS,YS1,YS2,ST,ZI,KR,MS}.dat;
data/dat/text101.txt..text103.txt; src/state/busho_yomi.cpp.
The same inputs always give the same bytes.
"""

import math
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
CRLF = "\r\n"

LORDS = [1, 3, 14, 16, 20, 24, 31, 39, 51, 56, 59, 63, 65, 72, 81]

# ---------------------------------------------------------------------------------------------
# The roster

FIELDS = ["cls", "gun", "sho", "sei", "bu", "jin", "home", "father", "limit", "style", "eager",
          "tactic", "ground", "skill", "year", "escape", "scheme"]


def read_roster():
    people = []
    for raw in (HERE / "generals.txt").read_text(encoding="utf-8").splitlines():
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        cols = line.split()
        if len(cols) != 3 + len(FIELDS) + 1:
            sys.exit(f"generals.txt: wrong column count: {raw}")
        p = {"no": int(cols[0]), "name": cols[1], "yomi": cols[2]}
        for key, text in zip(FIELDS, cols[3:3 + len(FIELDS)]):
            p[key] = int(text)
        p["extra"] = [] if cols[-1] == "-" else [int(v) for v in cols[-1].split(",")]
        people.append(p)
    if [p["no"] for p in people] != list(range(1, 204)):
        sys.exit("generals.txt: persons must be numbered 1..203 in order")
    return people


def record(p):
    """The 18 values of a general in the order the general data file holds them."""
    return [p["cls"], p["gun"], p["sho"], p["sei"], p["bu"], p["jin"], p["home"], p["father"],
            p["limit"], p["style"], p["eager"], 0, p["tactic"], p["ground"], p["skill"],
            p["year"], p["escape"], p["scheme"]]


# ---------------------------------------------------------------------------------------------
# Proposals (SG.dat): what a person would suggest follows from his talents and standing.

FRONTIER_CITIES = {1, 10, 21}      # 烏桓, 羌 and the southern tribes are within reach
MIKAN_CITIES = {14, 15, 16}        # the orange groves of 江東


def proposals(p):
    cls, gun, sho, sei, bu, jin, scheme = (p[k] for k in
                                           ("cls", "gun", "sho", "sei", "bu", "jin", "scheme"))
    might = max(bu, sho)
    fighter = cls in (1, 2, 4, 6)
    thinker = cls in (3, 5, 6)
    found = []

    def add(*numbers):
        for n in numbers:
            if n not in found:
                found.append(n)

    # Schemes against other lords need a strategist's head; proposal 4 draws 1..(gun-jin+5).
    if gun >= 3:
        add(2, 4, 5)
    if gun >= 4:
        add(3)
    if gun >= 5:
        add(18)
    if gun >= 5 and scheme >= 5:
        add(19)
    if scheme >= 7:
        add(6)
    if scheme >= 6:
        add(33)
    if scheme >= 5:
        add(20)
    if gun >= 2 and (jin >= 3 or scheme >= 5):
        add(1)
    if thinker and gun >= 4 and sei >= 4:
        add(22)
    # Government.
    if sei >= 3:
        add(7, 11, 32)
    if sei >= 4:
        add(8)
    if sei >= 5:
        add(23, 37)
    if sei >= 5 and jin >= 4:
        add(36)
    if cls == 3 and sei >= 3:
        add(17)
    if cls == 3 and jin >= 4:
        add(30)
    # People.
    if jin >= 3:
        add(9, 42)
    if jin >= 4:
        add(10, 16, 21)
    # Arms.
    if fighter and might >= 2:
        add(12, 13)
    if fighter and might >= 3:
        add(14)
    if bu >= 3:
        add(15)
    if fighter and bu >= 4:
        add(24, 27)
    if fighter and bu >= 5:
        add(25, 26)
    if fighter and jin >= 4:
        add(31)
    if thinker and p["home"] in MIKAN_CITIES:
        add(34)
    if thinker and gun >= 2 and p["home"] in FRONTIER_CITIES:
        add(35)
    if not found:
        add(15, 42)

    special = [n for n in p["extra"] if n not in found]
    # Thinkers speak up more often than soldiers; the rest of the twenty slots stay silent.
    filled = {1: 8, 2: 8, 3: 16, 4: 11, 5: 16, 6: 14}[cls]
    filled = max(filled, len(found) + len(special))
    filled = min(filled, 20)
    slots = list(special)
    i = 0
    while len(slots) < filled:
        slots.append(found[i % len(found)])
        i += 1
    return spread(slots)


def spread(values):
    """Lays `values` into 20 slots with the empty slots spread between them."""
    out = [0] * 20
    n = len(values)
    for i, v in enumerate(values):
        out[(i * 20) // n] = v
    return out


# ---------------------------------------------------------------------------------------------
# Battle plans (SK.dat). The slot sets the preparation: slots 1-8 take one turn, 9-13 two,
# 14-16 three, 17-18 four, 19-20 five. Plans 1-5 never go beyond slot 16, since they must be
# carried out before nightfall and a four- or five-turn preparation leaves no time for them.

TERRAIN_PLAN = {1: 18, 2: 17, 3: 16, 4: 15}   # favourite ground -> the plan that uses it


def plans(p):
    g = p["gun"]
    slots = [0] * 20
    if g == 0 or p["cls"] not in (5, 6):
        return slots
    quick = [2, 3, 4, 2, 3, 1, 4, 5]
    for i in range(min(8, 2 + g)):
        slots[i] = quick[i]
    terrain = TERRAIN_PLAN.get(p["ground"], 15)
    middle = [6, terrain, 11, 16 if terrain != 16 else 15, 5]
    for i in range(max(0, min(5, g - 1))):
        slots[8 + i] = middle[i]
    long_ = [8, 17 if terrain != 17 else 18, 13]
    for i in range(max(0, min(3, g - 3))):
        slots[13 + i] = long_[i]
    if g >= 5:
        slots[16] = 9
        slots[17] = 14
    if g >= 6:
        slots[18] = 19
        slots[19] = 10
    return slots


# ---------------------------------------------------------------------------------------------
# The computer's battle tables. Tactic types: 1 steady, 2 manoeuvre, 3 defensive, 4 cunning,
# 5 reckless, 6 raider.

# KougekiHyou: the procedures each type tries, by priority. 1 retreat, 2 rally, 3 calm,
# 4 terrain, 5 repair, 6 rest, 7 hold back, 8 the table decision. Every type ends in 8, or its
# army would stand idle; the reckless never retreat, repair or hold back.
ATTACK_TABLE = {
    1: [1, 3, 2, 5, 6, 7, 4, 8],
    2: [1, 3, 4, 5, 2, 7, 6, 8],
    3: [1, 3, 5, 6, 2, 4, 7, 8],
    4: [1, 4, 3, 5, 2, 7, 6, 8],
    5: [2, 8, 3, 6, 0, 0, 0, 0],
    6: [1, 3, 2, 4, 8, 6, 5, 7],
}


def rep(*pairs):
    out = []
    for code, count in pairs:
        out += [code] * count
    return out


# JinkeiAlgo1: situation -> type -> the order for rolls 1..10 (0 = no order).
ZERO = [0] * 10
DECISIONS = {
    1: {  # apart, arrows left
        1: [31, 31, 31, 31, 31, 31, 21, 21, 22, 22],
        2: [31, 31, 31, 31, 31, 31, 31, 21, 21, 22],
        3: [31, 31, 31, 31, 31, 31, 31, 31, 21, 61],
        4: [31, 31, 31, 31, 31, 31, 21, 21, 21, 22],
        5: [31, 31, 31, 22, 22, 22, 22, 21, 21, 21],
        6: [31, 31, 31, 31, 22, 22, 22, 21, 21, 21]},
    2: {  # apart, the enemy in a forest: fire arrows
        1: [32, 32, 32, 32, 32, 31, 31, 21, 21, 22],
        2: [32, 32, 32, 32, 32, 32, 32, 31, 21, 21],
        3: [32, 32, 32, 32, 32, 31, 31, 31, 21, 61],
        4: [32, 32, 32, 32, 32, 32, 32, 32, 21, 21],
        5: [32, 32, 31, 31, 22, 22, 22, 21, 21, 21],
        6: [32, 32, 32, 32, 31, 22, 22, 21, 21, 21]},
    3: {  # apart, fallback
        1: [21, 21, 21, 21, 22, 22, 22, 61, 10, 3],
        2: [21, 21, 21, 22, 22, 61, 61, 10, 3, 21],
        3: [21, 21, 61, 61, 61, 62, 10, 10, 3, 22],
        4: [21, 21, 21, 22, 22, 61, 62, 10, 3, 21],
        5: [22, 22, 22, 22, 22, 21, 21, 21, 21, 21],
        6: [22, 22, 22, 22, 21, 21, 21, 21, 10, 21]},
    4: {  # engaged: make for the favourite ground
        1: rep((13, 3), (0, 7)),
        2: rep((7, 5), (13, 2), (0, 3)),
        3: rep((13, 4), (7, 1), (0, 5)),
        4: rep((7, 3), (13, 3), (0, 4)),
        5: rep((0, 9), (13, 1)),
        6: rep((7, 2), (13, 1), (0, 7))},
    5: {  # a defender losing heavily
        1: [61, 61, 62, 62, 5, 5, 6, 4, 61, 62],
        2: [5, 5, 5, 6, 6, 62, 62, 61, 4, 4],
        3: [61, 61, 61, 61, 62, 62, 62, 4, 4, 5],
        4: [5, 5, 62, 62, 61, 61, 6, 4, 4, 5],
        5: [62, 62, 62, 62, 62, 61, 61, 5, 5, 5],
        6: [62, 62, 62, 5, 5, 5, 6, 61, 61, 4]},
    6: {t: ZERO for t in range(1, 7)},
    7: {  # repair the formation while apart
        1: rep((3, 7), (0, 3)), 2: rep((3, 6), (0, 4)), 3: rep((3, 9), (0, 1)),
        4: rep((3, 7), (0, 3)), 5: rep((3, 3), (0, 7)), 6: rep((3, 5), (0, 5))},
    8: {  # repair the formation while engaged
        1: rep((4, 3), (12, 3), (3, 1), (0, 3)),
        2: rep((4, 4), (12, 3), (0, 3)),
        3: rep((4, 4), (12, 4), (3, 1), (0, 1)),
        4: rep((12, 4), (4, 3), (0, 3)),
        5: rep((12, 2), (0, 8)),
        6: rep((4, 2), (12, 3), (0, 5))},
    9: {  # three times the enemy's troops
        1: rep((54, 5), (43, 3), (42, 2)),
        2: rep((54, 7), (43, 2), (42, 1)),
        3: rep((54, 4), (43, 3), (41, 3)),
        4: rep((54, 6), (43, 3), (42, 1)),
        5: rep((43, 5), (42, 3), (54, 2)),
        6: rep((54, 3), (43, 3), (42, 4))},
    10: {  # a weak enemy leader
        1: rep((51, 6), (41, 4)), 2: rep((51, 8), (41, 2)), 3: rep((51, 4), (41, 6)),
        4: rep((51, 8), (42, 1), (41, 1)), 5: rep((51, 3), (42, 3), (43, 2), (41, 2)),
        6: rep((51, 6), (42, 4))},
    11: {t: ZERO for t in range(1, 7)},
    12: {  # a confused enemy unit
        1: rep((53, 6), (42, 2), (41, 2)), 2: rep((53, 8), (42, 2)), 3: rep((53, 5), (41, 5)),
        4: rep((53, 8), (41, 2)), 5: rep((53, 4), (42, 3), (43, 3)), 6: rep((53, 6), (42, 4))},
    13: {  # engaged, fallback
        1: [41, 41, 41, 41, 42, 42, 43, 61, 62, 22],
        2: [41, 41, 41, 42, 42, 43, 61, 62, 62, 22],
        3: [41, 41, 41, 61, 61, 62, 62, 62, 42, 43],
        4: [41, 41, 41, 42, 42, 62, 62, 61, 43, 22],
        5: [42, 42, 42, 43, 43, 43, 43, 41, 41, 22],
        6: [42, 42, 42, 42, 43, 43, 41, 41, 41, 22]},
    14: {  # the enemy strikes at our weakest leader
        1: rep((55, 7), (61, 1), (62, 1), (41, 1)), 2: rep((55, 8), (62, 1), (41, 1)),
        3: rep((55, 6), (61, 2), (62, 2)), 4: rep((55, 9), (62, 1)),
        5: rep((55, 3), (42, 4), (43, 3)), 6: rep((55, 5), (42, 3), (62, 2))},
    15: {  # the enemy encircles us
        1: rep((56, 6), (62, 3), (61, 1)), 2: rep((56, 7), (62, 3)),
        3: rep((56, 4), (62, 4), (61, 2)), 4: rep((56, 7), (62, 3)),
        5: rep((56, 8), (43, 2)), 6: rep((56, 9), (42, 1))},
    16: {  # a defender outnumbered two to one
        1: rep((61, 4), (62, 4), (5, 2)), 2: rep((5, 4), (62, 4), (61, 2)),
        3: rep((61, 6), (62, 3), (5, 1)), 4: rep((5, 3), (62, 5), (61, 2)),
        5: rep((62, 5), (42, 3), (43, 2)), 6: rep((62, 5), (5, 2), (42, 3))},
    17: {  # the enemy charges while we are off our ground
        1: rep((57, 6), (62, 2), (61, 2)), 2: rep((57, 8), (62, 2)),
        3: rep((57, 5), (61, 3), (62, 2)), 4: rep((57, 8), (62, 1), (61, 1)),
        5: rep((57, 3), (42, 4), (62, 3)), 6: rep((57, 5), (42, 3), (62, 2))},
}

# JinkeiAlgo2 (night): 1 raid, 2 guard, 3 rest, 4 feast; first when fresh, then when tired.
NIGHT = {
    1: {1: rep((2, 10)), 2: rep((3, 10)), 3: rep((2, 10)), 4: rep((1, 10)), 5: rep((4, 10)),
        6: rep((1, 10))},
    2: {1: rep((3, 10)), 2: rep((2, 5), (1, 5)), 3: rep((3, 10)), 4: rep((2, 10)),
        5: rep((4, 10)), 6: rep((4, 10))},
}

# SeikakuSenryaku: the strategic step for draws 1..15. 1 war, 2 alliance, 3 search, 4 scheme,
# 5 rest. Type 1 lords are the warlike, type 4 the passive ones.
STRATEGY = {
    1: [1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 3, 4, 4, 5, 5],
    2: [1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 4, 4, 5, 5],
    3: [1, 1, 1, 1, 2, 2, 3, 3, 3, 3, 3, 4, 4, 5, 5],
    4: [1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5, 5, 5, 5],
    5: [1, 1, 1, 1, 2, 2, 3, 3, 4, 4, 4, 4, 4, 5, 5],
}

# ---------------------------------------------------------------------------------------------
# The map

CITY_NAMES = ["北平", "勃海", "北海", "平原", "鄴", "下邳", "陳留", "洛陽", "長安", "武威",
              "許昌", "寿春", "南陽", "建業", "会稽", "柴桑", "長沙", "襄陽", "上庸", "漢中",
              "成都"]
CITY_NAMES_90 = ["遼東", "幽州", "青州", "冀州", "并州", "徐州", "兗州", "洛陽", "安定", "涼州",
                 "予州", "揚州", "新野", "建業", "建安", "交州", "長沙", "荊州", "衡陽", "漢中",
                 "成都"]
POSITIONS = [(461, 35), (388, 88), (464, 168), (385, 165), (282, 186), (434, 260), (357, 244),
             (205, 246), (125, 254), (47, 175), (293, 295), (366, 342), (221, 335), (451, 344),
             (461, 423), (345, 434), (264, 498), (209, 411), (138, 361), (63, 331), (39, 448)]
NEIGHBOURS = {1: [2], 2: [1, 4, 5], 3: [4, 6], 4: [2, 3, 5, 7], 5: [2, 4, 7, 8],
              6: [3, 7, 12, 14], 7: [4, 5, 6, 11], 8: [5, 9, 11, 13], 9: [8, 10, 20], 10: [9],
              11: [7, 8, 12, 13], 12: [6, 11, 14, 16], 13: [8, 11, 18, 19], 14: [6, 12, 15],
              15: [14, 16], 16: [12, 15, 17, 18], 17: [16, 18], 18: [13, 16, 17, 19],
              19: [13, 18, 20], 20: [9, 19, 21], 21: [20]}


def hops(start):
    dist = {start: 0}
    queue = [start]
    for city in queue:
        for n in NEIGHBOURS[city]:
            if n not in dist:
                dist[n] = dist[city] + 1
                queue.append(n)
    return dist


def yield_rows():
    """ZI.dat rows, one per capital: the whole yield at home, a tenth less for each city on
    the way, and never below 40 %."""
    rows = []
    for capital in range(1, 22):
        d = hops(capital)
        rows.append([max(100 - 10 * d[t], 40) for t in range(1, 22)])
    return rows


def distance_rows():
    """KR.dat rows: straight-line distance between the markers, in tens of pixels."""
    rows = []
    for c in range(21):
        cx, cy = POSITIONS[c]
        rows.append([round(math.hypot(cx - x, cy - y) / 10) for x, y in POSITIONS])
    return rows


# ---------------------------------------------------------------------------------------------
# Output

def number_file(rows):
    return "".join(",".join(str(v) for v in row) + CRLF for row in rows).encode("ascii")


def text_resource(entries):
    # Part 0 is the byte-order mark alone, so entry k lands on line k; no line break after the
    # last entry, which would add an empty entry past the end.
    return ("\ufeff" + CRLF + CRLF.join(entries)).encode("utf-16-le")


def yomi_source(people):
    lines = [
        "// Readings of the generals' names, shown after a name in parentheses.",
        "// Written by tools/scenario/make_scenario.py from tools/scenario/generals.txt;",
        "// change the roster there and run the script again.",
        "#include \"state/busho_yomi.h\"",
        "",
        "namespace velmora {",
        "",
        "const char* const kBushoYomi[204] = {",
        "    \"\",",
    ]
    for p in people:
        lines.append(f"    \"{p['yomi']}\",  // {p['no']} {p['name']}")
    lines += ["};", "", "}  // namespace velmora", ""]
    return "\n".join(lines).encode("utf-8")


def outputs():
    people = read_roster()
    dat = Path("data/dat")
    files = {
        Path("data/dat2/BS1.dat"): number_file(record(p) for p in people),
        dat / "SG.dat": number_file(proposals(p) for p in people),
        dat / "SK.dat": number_file(plans(p) for p in people),
        dat / "NS.dat": number_file(STRATEGY[k] for k in range(1, 6)),
        dat / "YS2.dat": number_file(NIGHT[a][b] for a in (1, 2) for b in range(1, 7)),
        dat / "YS1.dat": number_file(DECISIONS[a][b] for a in range(1, 18) for b in range(1, 7)),
        dat / "ST.dat": number_file(ATTACK_TABLE[t] for t in range(1, 7)),
        dat / "ZI.dat": number_file(yield_rows()),
        dat / "KR.dat": number_file(distance_rows()),
        dat / "MS.dat": number_file([[3], [3]]),
        dat / "text101.txt": text_resource(p["name"] for p in people),
        dat / "text102.txt": text_resource(CITY_NAMES),
        dat / "text103.txt": text_resource(CITY_NAMES_90),
        Path("src/state/busho_yomi.cpp"): yomi_source(people),
    }
    return files


def main():
    check = "--check" in sys.argv[1:]
    changed = []
    for rel, data in outputs().items():
        path = ROOT / rel
        if path.exists() and path.read_bytes() == data:
            continue
        changed.append(str(rel))
        if not check:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
    for name in changed:
        print(("would change " if check else "wrote ") + name)
    return 1 if check and changed else 0


if __name__ == "__main__":
    sys.exit(main())
