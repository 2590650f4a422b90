// The five music tracks. Each is written as phrases that come back varied (a question and an
// answer, a contrasting middle, the return), over pads, drones and percussion, and ends on the
// tonic with a short tail so the restart after the music poll joins smoothly.
#include <map>

#include "arranger.h"
#include "assets.h"

namespace assetgen {
namespace {

// One entry per section of a plan: the parsed section, the phrase it plays and its bar roots,
// copied from the letter's list with the last bar rewritten by Compose.
struct Composed {
  Section section;
  Phrase phrase;
  std::vector<int> roots;
};

// Base phrases are made the first time their letter appears, so a return is recognisably the
// same tune; the bar roots of each letter stay fixed, with the cadence bar following the phrase.
std::vector<Composed> Compose(Rng& rng, const std::string& plan, const PhraseStyle& style,
                              const std::map<char, std::vector<int>>& roots, int startDegree) {
  // Cache of one base phrase per letter; every later section with that letter is built from this
  // entry, never from an earlier variation.
  std::map<char, Phrase> bases;
  std::vector<Composed> out;
  for (const Section& s : ParsePlan(plan)) {
    auto found = bases.find(s.letter);
    // The opening degree shifts by the letter's distance from 'A' modulo 3. With startDegree 5,
    // 'A' starts on 5, 'B' on 6, 'C' on 7 and 'D' again on 5.
    if (found == bases.end())
      found = bases.emplace(s.letter, MakePhrase(rng, style, startDegree + (s.letter - 'A') % 3, s.closing)).first;
    // Variation 0 repeats the base unchanged. Any other number is varied from the base with that
    // number and the section's closing flag. Because MakePhrase and VaryPhrase both draw from rng
    // in plan order, reordering the plan changes every phrase after the change.
    Phrase p = s.variation == 0 ? found->second : VaryPhrase(found->second, rng, style, s.variation, s.closing);
    // std::map::at throws std::out_of_range when the plan names a letter that has no entry in
    // roots.
    std::vector<int> r = roots.at(s.letter);
    // Whatever the map gives for the final bar is replaced: closing sections land on root 0, and
    // every other section ends on root 3. The trailing 0 in each caller's lists is therefore never
    // heard as written.
    r.back() = s.closing ? 0 : 3;
    out.push_back({s, p, r});
  }
  return out;
}

// Converts a bar count to ticks; callers pass only non-negative counts, since a negative int would
// wrap in the unsigned cast.
std::uint32_t Bars(int n) { return std::uint32_t(n) * kBarTicks; }

// Finishes a song one beat after its last sound, the tail before the loop.
std::vector<std::uint8_t> Close(const Song& song) {
  // Rounds the last sounding tick up to the next bar line, then adds two eighths. An end of
  // exactly 3 bars stays at 3 bars; 3 bars plus one tick becomes 4 bars, and both get the
  // two-eighth tail.
  const std::uint32_t end = (song.End() + kBarTicks - 1) / kBarTicks * kBarTicks + 2 * kEighth;
  return song.Encode(end);
}

// Campaign map: calm, modal, for hours of play.
std::vector<std::uint8_t> Campaign() {
  Song song(101, 72);
  const Mode mode = Yu(62);
  const int flute = song.Voice("shakuhachi", 0, 78, 100, 54);
  const int koto = song.Voice("koto", 1, 108, 92, 40);
  const int strings = song.Voice("strings", 2, 49, 70, 70);
  const int cello = song.Voice("cello", 3, 43, 78, 64);
  const int erhu = song.Voice("erhu", 4, 41, 88, 80);
  const int perc = song.Voice("percussion", kDrumChannel, 1, 70, 64);
  // A fixed seed, so the phrases come out the same on every run.
  Rng rng(11);
  const PhraseStyle style{0.25, 2, 9, 0.1};
  const std::map<char, std::vector<int>> roots = {
      {'A', {0, 3, 2, 0}}, {'B', {3, 4, 1, 0}}, {'C', {2, 1, 3, 0}}};
  // Twelve sections of four bars each, after a two-bar intro, so the melody spans bars 2 to 50 and
  // the coda starts at bar 50.
  const auto sections = Compose(rng, "A A1 B B1 A2 C C1 A3 B2 B3 C2 A4", style, roots, 5);
  const std::vector<ArpStep> flowing = {{0, 0, 2}, {2, 3, 2}, {4, 5, 2}, {6, 3, 2}};
  const std::vector<ArpStep> sparse = {{0, 0, 4}, {4, 5, 2}, {6, 3, 2}};

  // The two-bar intro: root lists of two entries, matching the Bars(2) start of the first section.
  song.Arpeggio(koto, mode, {0, 0}, 0, -1, 70, flowing);
  song.Bass(cello, mode, {0, 0}, 0, -2, 60, {0}, 8);
  std::uint32_t at = Bars(2);
  for (const Composed& c : sections) {
    // 'A' sections go to the shakuhachi, 'B' to the erhu, and anything else (here 'C') to the
    // koto.
    const int lead = c.section.letter == 'A' ? flute : (c.section.letter == 'B' ? erhu : koto);
    song.Melody(lead, c.phrase, mode, at, 0, lead == koto ? 84 : 78, lead == koto ? 0.8 : 0.97);
    // In 'C' sections the koto carries the melody, so its arpeggio is passed a level of 0. 'B'
    // sections use the sparser pattern.
    song.Arpeggio(koto, mode, c.roots, at, -1, c.section.letter == 'C' ? 0 : 60,
                  c.section.letter == 'B' ? sparse : flowing);
    // 'C' sections drop the string pad, leaving the koto lead over cello and percussion.
    if (c.section.letter != 'C') song.Pad(strings, mode, c.roots, at, -1, 56);
    song.Bass(cello, mode, c.roots, at, -2, 58, {0}, 8);
    song.Drums(perc, at, 1, {{0, 52, 40}}, 1.0);
    // One hit at step 12 of each of the section's four bars, on top of the single step-0 hit at
    // the section start.
    for (int b = 0; b < 4; ++b) song.Drums(perc, at + Bars(b), 1, {{12, 77, 30}});
    at += Bars(4);
  }
  // The coda after the last section, again on root 0 only.
  song.Arpeggio(koto, mode, {0}, at, -1, 64, {{0, 0, 2}, {2, 3, 2}, {4, 5, 4}});
  song.Pad(strings, mode, {0, 0}, at, -1, 50);
  song.Bass(cello, mode, {0, 0}, at, -2, 56, {0}, 8);
  return Close(song);
}

// Title: slow and majestic.
std::vector<std::uint8_t> Title() {
  Song song(202, 66);
  const Mode mode = Gong(60);
  const int horn = song.Voice("horns", 0, 61, 100, 56);
  const int pad = song.Voice("strings", 1, 49, 82, 72);
  const int violins = song.Voice("violins", 2, 49, 92, 44);
  const int taiko = song.Voice("taiko", 3, 117, 104, 64);
  const int timpani = song.Voice("timpani", 4, 48, 80, 60);
  const int koto = song.Voice("koto", 5, 108, 80, 84);
  const int perc = song.Voice("percussion", kDrumChannel, 1, 90, 64);
  // Own seed, so this song's phrases do not depend on the other songs.
  Rng rng(22);
  const PhraseStyle style{0.15, 0, 8, 0.2};
  const std::map<char, std::vector<int>> roots = {{'A', {0, 2, 3, 0}}, {'B', {4, 3, 1, 0}}};
  // Six four-bar sections after a two-bar intro.
  const auto sections = Compose(rng, "A A1 B A2 B1 A3", style, roots, 3);
  const std::vector<DrumHit> march = {{0, 52, 70}};

  song.Pad(pad, mode, {0, 0}, 0, -1, 60);
  song.Drums(perc, 0, 1, {{0, 57, 100}});
  song.Bass(taiko, mode, {0, 0}, 0, -2, 90, {0, 4}, 2);
  song.Bass(timpani, mode, {0, 0}, 0, -2, 60, {6, 7}, 1);
  std::uint32_t at = Bars(2);
  for (const Composed& c : sections) {
    // Variation 2 and above marks the climaxes: here A2 and A3 are strong, while A1 and B1 are
    // not.
    const bool strong = c.section.variation >= 2;
    // Horns play the 'A' sections and violins the 'B' sections; strong sections get both at once,
    // with the violins one offset higher.
    if (c.section.letter == 'A' || strong) song.Melody(horn, c.phrase, mode, at, 0, 90);
    if (c.section.letter == 'B' || strong) song.Melody(violins, c.phrase, mode, at, 1, 82);
    song.Pad(pad, mode, c.roots, at, -1, 62);
    song.Bass(taiko, mode, c.roots, at, -2, 92, {0, 4}, 2);
    // The timpani is louder in strong sections and adds pattern entry 0 to the 6 and 7 it plays in
    // the intro.
    song.Bass(timpani, mode, c.roots, at, -2, strong ? 72 : 56, {0, 6, 7}, 1);
    song.Arpeggio(koto, mode, c.roots, at, 0, 54, {{0, 0, 2}, {2, 2, 2}, {4, 3, 2}, {6, 5, 2}});
    song.Drums(perc, at, 1, march);
    song.Drums(perc, at, 1, {{0, 57, 96}});
    at += Bars(4);
  }
  song.Pad(pad, mode, {0, 0}, at, -1, 58);
  song.Bass(horn, mode, {0}, at, 0, 80, {0}, 14);
  song.Drums(perc, at, 1, {{0, 52, 100}});
  song.Bass(taiko, mode, {0}, at, -2, 100, {0}, 2);
  return Close(song);
}

// Field battle: a driving taiko ostinato under brass.
std::vector<std::uint8_t> Battle() {
  Song song(303, 132);
  const Mode mode = Yu(57);
  const int brass = song.Voice("brass", 0, 62, 96, 60);
  const int strings = song.Voice("strings", 1, 49, 84, 44);
  const int taiko = song.Voice("taiko", 2, 117, 110, 64);
  const int bass = song.Voice("bass", 3, 44, 90, 64);
  const int flute = song.Voice("shakuhachi", 4, 78, 94, 80);
  const int perc = song.Voice("percussion", kDrumChannel, 1, 100, 64);
  // Own seed; the plan has four letters, so 'D' gets the same starting degree as 'A'.
  Rng rng(33);
  const PhraseStyle style{0.7, 3, 10, 0.15};
  const std::map<char, std::vector<int>> roots = {
      {'A', {0, 0, 3, 0}}, {'B', {2, 3, 4, 0}}, {'C', {3, 2, 1, 0}}, {'D', {4, 4, 3, 0}}};
  const auto sections = Compose(rng, "A A1 B B1 A2 C C1 A3 D D1 A4 A5", style, roots, 5);
  const std::vector<DrumHit> drive = {{0, 41, 110}, {3, 41, 70}, {4, 43, 90}, {6, 41, 80}, {8, 41, 105},
                                      {10, 43, 80}, {12, 45, 95}, {14, 45, 90}, {15, 45, 70}};
  const std::vector<DrumHit> snare = {{4, 38, 60}, {12, 38, 70}, {14, 38, 50}};
  const std::vector<ArpStep> ostinato = {{0, 0, 1}, {1, 0, 1}, {2, 3, 1}, {3, 0, 1},
                                         {4, 5, 1}, {5, 0, 1}, {6, 3, 1}, {7, 4, 1}};

  // Four bars of drums alone. The taiko starts together with them, the string ostinato joins at
  // bar 2, and the melody at bar 4.
  song.Drums(perc, 0, 4, drive, 0.9);
  song.Bass(taiko, mode, {0, 0, 0, 0}, 0, -1, 100, {0, 3, 4, 6}, 1);
  song.Arpeggio(strings, mode, {0, 0}, Bars(2), -1, 66, ostinato);
  std::uint32_t at = Bars(4);
  for (const Composed& c : sections) {
    // Only 'C' sections change texture: the shakuhachi leads, the drive is played at 0.75, and the
    // snare pattern is left out.
    const bool contrast = c.section.letter == 'C';
    song.Melody(contrast ? flute : brass, c.phrase, mode, at, 0, contrast ? 86 : 94, 0.85);
    song.Arpeggio(strings, mode, c.roots, at, -1, 64, ostinato);
    song.Bass(bass, mode, c.roots, at, -2, 84, {0, 2, 3, 4, 6}, 1);
    song.Bass(taiko, mode, c.roots, at, -1, 100, {0, 3, 4, 6}, 1);
    song.Drums(perc, at, 4, drive, contrast ? 0.75 : 1.0);
    if (!contrast) song.Drums(perc, at, 4, snare);
    // A single crash-like hit on step 0 marks the start of each section.
    song.Drums(perc, at, 1, {{0, 49, 100}});
    at += Bars(4);
  }
  song.Drums(perc, at, 1, drive);
  song.Bass(brass, mode, {0}, at, 0, 100, {0}, 6);
  song.Bass(bass, mode, {0}, at, -2, 100, {0}, 6);
  // The final hits fall one bar after the coda starts, so Close rounds the song's end past this
  // bar.
  song.Drums(perc, at + Bars(1), 1, {{0, 49, 110}, {0, 41, 120}});
  return Close(song);
}

// Siege: slow, heavy drums and held seconds that will not resolve until the end.
std::vector<std::uint8_t> Siege() {
  Song song(404, 92);
  const Mode mode = Yu(52);
  const int tremolo = song.Voice("tremolo strings", 0, 45, 86, 50);
  const int contrabass = song.Voice("contrabass", 1, 44, 96, 64);
  const int taiko = song.Voice("taiko", 2, 117, 112, 64);
  const int timpani = song.Voice("timpani", 3, 48, 86, 70);
  const int trombone = song.Voice("trombones", 4, 58, 92, 58);
  const int flute = song.Voice("shakuhachi", 5, 78, 86, 84);
  const int perc = song.Voice("percussion", kDrumChannel, 1, 96, 64);
  Rng rng(44);
  const PhraseStyle style{0.3, 0, 6, 0.05};
  const std::map<char, std::vector<int>> roots = {{'A', {0, 0, 1, 0}}, {'B', {1, 0, 4, 0}}, {'C', {3, 2, 0, 0}}};
  const auto sections = Compose(rng, "A A1 B A2 C C1 B1 A3", style, roots, 2);
  const std::vector<DrumHit> heavy = {{0, 35, 120}, {6, 35, 80}, {8, 41, 100}, {14, 41, 70}, {15, 41, 80}};

  // Each bar of r gets two tremolo notes: one 12 keys below the root's key, and a second that is 1
  // key above it on even bars or 6 keys above on odd bars, 12 quieter. Roots {0,0,1,0} give +1,
  // +6, +1, +6. Each note is held kBarTicks - 20 ticks, so it ends before the next bar's notes
  // begin.
  auto dissonance = [&](const std::vector<int>& r, std::uint32_t tick, int velocity) {
    for (std::size_t b = 0; b < r.size(); ++b) {
      const int key = mode.Key(r[b]) - 12;
      song.Note(tremolo, tick + Bars(int(b)), kBarTicks - 20, key, velocity);
      song.Note(tremolo, tick + Bars(int(b)), kBarTicks - 20, key + (b % 2 == 0 ? 1 : 6), velocity - 12);
    }
  };
  // Four intro bars of dissonance and drums from tick 0. The contrabass joins at bar 2 and the
  // melody at bar 4.
  dissonance({0, 0, 0, 0}, 0, 70);
  song.Drums(perc, 0, 4, heavy, 0.8);
  song.Bass(contrabass, mode, {0, 0}, Bars(2), -2, 80, {0, 1, 2, 3, 4, 5, 6, 7}, 1);
  std::uint32_t at = Bars(4);
  for (const Composed& c : sections) {
    // 'B' sections put the shakuhachi at offset 0; all others give the trombones offset -1.
    const bool high = c.section.letter == 'B';
    song.Melody(high ? flute : trombone, c.phrase, mode, at, high ? 0 : -1, 90, high ? 0.9 : 1.0);
    dissonance(c.roots, at, 68);
    song.Bass(contrabass, mode, c.roots, at, -2, 78, {0, 1, 2, 3, 4, 5, 6, 7}, 1);
    song.Bass(taiko, mode, c.roots, at, -1, 110, {0, 3, 4}, 1);
    song.Bass(timpani, mode, c.roots, at, -2, 70, {6, 7}, 1);
    song.Drums(perc, at, 4, heavy);
    at += Bars(4);
  }
  song.Pad(tremolo, mode, {0}, at, -1, 70, false);
  song.Bass(contrabass, mode, {0}, at, -2, 90, {0}, 6);
  song.Drums(perc, at, 1, {{0, 35, 120}, {0, 52, 90}});
  return Close(song);
}

// Staff roll, heard once: a triumphant march, then a reflective close of about the same span
// as the credits (23 pairs of about 5.6 s, then 11 s for the logo).
std::vector<std::uint8_t> StaffRoll() {
  Song song(505, 84);
  const Mode bright = Gong(65);
  const Mode calm = Yu(62);  // the relative mode: the same notes, a quieter centre
  const int horn = song.Voice("horns", 0, 61, 98, 56);
  const int trumpet = song.Voice("trumpet", 1, 57, 90, 70);
  const int strings = song.Voice("strings", 2, 49, 84, 64);
  const int taiko = song.Voice("taiko", 3, 117, 100, 64);
  const int timpani = song.Voice("timpani", 4, 48, 80, 60);
  const int flute = song.Voice("shakuhachi", 5, 78, 100, 50);
  const int koto = song.Voice("koto", 6, 108, 88, 80);
  const int perc = song.Voice("percussion", kDrumChannel, 1, 90, 64);
  // One generator feeds both Compose calls, so the farewell phrases depend on the march having
  // been composed first.
  Rng rng(55);
  const PhraseStyle marchStyle{0.45, 2, 9, 0.2};
  const PhraseStyle songStyle{0.2, 3, 9, 0.1};
  const auto march = Compose(rng, "A A1 B B1 A2 A3", marchStyle,
                             {{'A', {0, 3, 2, 0}}, {'B', {3, 4, 2, 0}}}, 3);
  const auto farewell = Compose(rng, "C C1 D C2", songStyle, {{'C', {0, 2, 3, 0}}, {'D', {3, 1, 4, 0}}}, 5);
  const std::vector<DrumHit> steps = {{0, 41, 100}, {4, 43, 70}, {8, 41, 90}, {12, 43, 70}, {14, 43, 60}};

  song.Pad(strings, bright, {0, 0}, 0, -1, 62);
  song.Bass(taiko, bright, {0, 0}, 0, -2, 96, {0, 2, 4, 6}, 1);
  song.Drums(perc, 0, 1, {{0, 57, 100}});
  std::uint32_t at = Bars(2);
  for (const Composed& c : march) {
    const bool full = c.section.variation >= 2;
    song.Melody(c.section.letter == 'A' ? horn : trumpet, c.phrase, bright, at, 0, 92, 0.9);
    if (full) song.Melody(trumpet, c.phrase, bright, at, 1, 76, 0.9);
    song.Pad(strings, bright, c.roots, at, -1, 64);
    song.Bass(taiko, bright, c.roots, at, -2, 96, {0, 4}, 2);
    song.Bass(timpani, bright, c.roots, at, -2, 70, {0, 3, 4, 6, 7}, 1);
    song.Drums(perc, at, 4, steps);
    song.Drums(perc, at, 1, {{0, 49, 96}});
    at += Bars(4);
  }
  // The change to the slower farewell happens exactly where the march ends, together with the
  // strings' new volume.
  song.Tempo(at, 66);
  song.Volume(strings, at, 66);
  for (const Composed& c : farewell) {
    // 'D' sections give the melody to the koto and pass its arpeggio a level of 0; 'C' sections
    // use the shakuhachi over the koto arpeggio.
    song.Melody(c.section.letter == 'D' ? koto : flute, c.phrase, calm, at, 0, 84,
                c.section.letter == 'D' ? 0.8 : 0.97);
    song.Arpeggio(koto, calm, c.roots, at, -1, c.section.letter == 'D' ? 0 : 56,
                  {{0, 0, 2}, {2, 3, 2}, {4, 5, 2}, {6, 3, 2}});
    song.Pad(strings, calm, c.roots, at, -1, 52);
    at += Bars(4);
  }
  // The last chord, on the home note of the opening march, left to ring.
  song.Pad(strings, bright, {0, 0}, at, -1, 56);
  // A single long shakuhachi tonic over the final chord, written through Bass with pattern {0}.
  song.Bass(flute, bright, {0}, at, 0, 70, {0}, 12);
  song.Drums(perc, at, 1, {{0, 52, 70}});
  return Close(song);
}

}  // namespace

// Each song builds its own Song and its own seeded Rng, so the order of these calls does not
// change any file's contents.
void AddMusic(AssetSet& out) {
  out.files["bgm/bg1.mid"] = Campaign();
  out.files["bgm/bg2.mid"] = Title();
  out.files["bgm/bg3.mid"] = Battle();
  out.files["bgm/bg4.mid"] = Siege();
  out.files["bgm/bg5.mid"] = StaffRoll();
}

}  // namespace assetgen
