"""The course: which letters each lesson brings, how a word splits into letters, and how
the words of each lesson are chosen from the Wiktionary words. make_lessons.py writes the
lessons from it and check_lessons.py checks the shipped files against it.
"""
import csv
import pathlib
import re
import subprocess
import tempfile
from dataclasses import dataclass

HERE = pathlib.Path(__file__).resolve().parent
DEFAULT_SOURCE = HERE.parent.parent / "shared" / "data" / "manchu-words-sources.tsv"
DEFAULT_MEASURE = HERE.parent / "build" / "bin" / "sorvane_measure"

LESSON_FILES = "[0-9][0-9] *.txt"  # what a lesson file's name looks like
MAX_LETTERS = 12       # characters of a word, the apostrophe counted: one letter block each
PER_NEW_LETTER = 5     # words a letter lesson keeps for each of its new letters, where it can
REVIEW_SIZE = 40

# The letters of the romanization as the learner types them, longest first, so that
# "ts'i" is one letter and "ng", "dz", "sy", "cy", "jy" are not split. The converter
# treats these sequences the same way: "n" before "g" is always ng, "d" before "z" is
# always dz, and "s", "c", "j" before "y" are always sy, cy, jy.
SPECIAL_LETTERS = ("ts'i", "ts'", "k'", "g'", "h'", "dz", "sy", "cy", "jy", "z")
LETTER = re.compile(r"ts'i|ts'|k'|g'|h'|ng|dz|sy|cy|jy|[a-z]")
WORD = re.compile(r"^[a-z']+$")


def letters_of(word):
    """The word's letters, or None when it holds something that is no letter."""
    found = LETTER.findall(word)
    return found if "".join(found) == word and WORD.match(word) else None


@dataclass(frozen=True)
class Lesson:
    number: int
    title: str             # Chinese, with the letters; the file is "NN title.txt"
    kind: str              # "letters", "review" or "special"
    letters: tuple = ()    # letters this lesson introduces
    drills: tuple = ()     # syllables typed as a drill where few or no words are attested
    sizes: tuple = (20, 40)

    @property
    def file_name(self):
        return f"{self.number:02d} {self.title}.txt"


def _lesson(number, title, letters, **kw):
    return Lesson(number, title, kw.pop("kind", "letters"), tuple(letters.split()), **kw)


# The apostrophe letters are written with the ASCII apostrophe in the lesson names, as
# the learner types them: a typographic one looks full-width in a Chinese font and is the
# very form the learner must not type.
PLAN = (
    _lesson(1, "元音 a e i o u 与 n", "a e i o u n"),
    _lesson(2, "辅音 k g h 与元音 v", "k g h v"),
    _lesson(3, "辅音 b p", "b p"),
    _lesson(4, "辅音 s x", "s x"),
    _lesson(5, "辅音 t d", "t d"),
    _lesson(6, "辅音 l m", "l m"),
    _lesson(7, "辅音 c j y", "c j y"),
    _lesson(8, "辅音 r f w", "r f w"),
    _lesson(9, "辅音 ng", "ng"),
    _lesson(10, "复习 常用词 1-40", "", kind="review"),
    _lesson(11, "复习 常用词 41-80", "", kind="review"),
    _lesson(12, "复习 常用词 81-120", "", kind="review"),
    _lesson(13, "特殊字母 k' g' h' ts' ts'i 与音节练习", "k' g' h' ts' ts'i",
            kind="special", sizes=(12, 40),
            drills=tuple("k'a k'o g'a g'o h'a h'o ts'a ts'e ts'o ts'u ts'i".split())),
    _lesson(14, "特殊字母 dz z sy cy jy 与音节练习", "dz z sy cy jy",
            kind="special", sizes=(12, 40),
            drills=tuple("dza dze dzi dzo dzu za ze zi zo zu sy cy jy".split())),
)

BASIC_LETTERS = frozenset(l for lesson in PLAN if lesson.kind == "letters" for l in lesson.letters)


def taught_by(lesson):
    """Every letter a learner knows in this lesson: its own and all earlier ones."""
    known = set()
    for earlier in PLAN:
        known.update(earlier.letters)
        if earlier is lesson:
            break
    return known


def teacher_of(letter):
    """Where the course teaches a letter, for messages."""
    for lesson in PLAN:
        if letter in lesson.letters:
            return f"taught in {lesson.file_name}"
    return "no lesson teaches it"


def read_source(path):
    """The words tagged wiktionary:* (CC BY-SA), most frequent first, ties alphabetical."""
    rows = []
    with open(path, newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            if any(tag.startswith("wiktionary:") for tag in row["sources"].split(",")):
                rows.append((-int(row["corpus_freq"]), row["word"]))
    return [word for _, word in sorted(set(rows))]


def pane_misfits(measure, words):
    """The words whose drawing leaves the glyph pane, as the font's measuring tool sees it."""
    with tempfile.TemporaryDirectory() as tmp:
        listing = pathlib.Path(tmp) / "words.txt"
        listing.write_text("".join(w + "\n" for w in words), encoding="ascii")
        run = subprocess.run([str(measure), "--pane-fit", str(listing)], capture_output=True, text=True)
    misfits = set(re.findall(r'^FAIL words\.txt: "([^"]+)"', run.stdout, re.M))
    if run.returncode not in (0, 1) or (run.returncode == 1) != bool(misfits):
        raise RuntimeError(f"{measure} --pane-fit failed:\n{run.stdout}{run.stderr}")
    return misfits


def build_course(source_words, measure):
    """The words of every lesson ({Lesson: words}), chosen from the source words (most
    frequent first) as README.md describes."""
    usable = [w for w in source_words if letters_of(w) and len(w) <= MAX_LETTERS]
    misfits = pane_misfits(measure, usable + [d for lesson in PLAN for d in lesson.drills])
    usable = [w for w in usable if w not in misfits]
    rank = {w: i for i, w in enumerate(usable)}
    attested = set(usable)
    used = set()
    course = {}
    reviews_done = 0
    for lesson in PLAN:
        known = taught_by(lesson)
        if lesson.kind == "review":
            pool = [w for w in usable if set(letters_of(w)) <= BASIC_LETTERS]
            words = pool[reviews_done * REVIEW_SIZE:(reviews_done + 1) * REVIEW_SIZE]
            reviews_done += 1
            course[lesson] = words
            continue
        new = set(lesson.letters)
        pool = [w for w in usable if w not in used
                and set(letters_of(w)) <= known and set(letters_of(w)) & new]
        if lesson.kind == "special":
            drills = [d for d in lesson.drills if d not in attested and d not in misfits]
            words = drills + pool[:lesson.sizes[1] - len(drills)]
        else:
            chosen = []
            for letter in lesson.letters:
                chosen += [w for w in pool if letter in letters_of(w) and w not in chosen][:PER_NEW_LETTER]
            chosen += [w for w in pool if w not in chosen][:lesson.sizes[1] - len(chosen)]
            words = sorted(chosen, key=rank.get)
        used.update(words)
        course[lesson] = words
    return course


def lesson_bytes(words):
    return "".join(w + "\r\n" for w in words).encode("ascii")
