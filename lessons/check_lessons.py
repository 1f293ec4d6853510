#!/usr/bin/python3
"""Checks the shipped lesson files against the course plan (course.py).

    lessons/check_lessons.py --measure build/bin/sorvane_measure
                             [--source ../shared/data/manchu-words-sources.tsv] [--dir lessons]

Fails (exit 1) on: a file the plan does not name or a lesson without its file; a lesson
name, or a line of the course's README (it ships with the lessons), with a quotation mark
in place of the ASCII apostrophe the learner types (U+2019 and its look-alikes); a file
that is not ASCII with CRLF line ends and one word a line; a word with a letter the
course has not taught by then; a word of more than 12 characters; a word whose drawing
leaves the glyph pane (the font's measuring tool draws it); a word twice in a lesson, in
two letter or special lessons, or in two review lessons; a letter lesson without one of
its new letters or with a word that uses none of them; a lesson outside its size range.
With the source table present it also fails on a word that is neither a Wiktionary word
(CC BY-SA) nor a syllable of the lesson's named drill, and on files that differ from
what make_lessons.py writes. Without the table those two checks are skipped, and said so.
"""
import argparse
import collections
import pathlib
import re
import subprocess
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
import course  # noqa: E402


def check_file(lesson, data, known):
    """Problems of one lesson file that need nothing but the file and the plan."""
    problems = []
    if any(b >= 0x80 for b in data):
        problems.append("holds bytes that are not ASCII")
    *lines, rest = data.split(b"\n")
    if rest:
        problems.append("does not end with CRLF")
        lines.append(rest + b"\r")
    words, bad_ends = [], []
    for number, raw in enumerate(lines, 1):
        if not raw.endswith(b"\r") or b"\r" in raw[:-1]:
            bad_ends.append(number)
        word = raw.replace(b"\r", b"").decode("ascii", "replace")
        letters = course.letters_of(word)
        if letters is None:
            problems.append(f"line {number}: {word!r} is not one romanized word")
            continue
        if len(word) > course.MAX_LETTERS:
            problems.append(f"{word}: {len(word)} characters, more than {course.MAX_LETTERS}")
        for letter in dict.fromkeys(letters):
            if letter not in known:
                problems.append(f"{word}: letter {letter} is not taught yet ({course.teacher_of(letter)})")
        if lesson.kind == "letters" and not set(letters) & set(lesson.letters):
            problems.append(f"{word}: uses none of the lesson's new letters {' '.join(lesson.letters)}")
        words.append(word)
    if bad_ends:
        problems.append(f"{len(bad_ends)} line(s) end without CRLF, the first is line {bad_ends[0]}")
    for word, count in collections.Counter(words).items():
        if count > 1:
            problems.append(f"{word}: {count} times in the lesson")
    if lesson.kind != "review":
        present = {l for w in words for l in (course.letters_of(w) or ())}
        missing = [l for l in lesson.letters if l not in present]
        if missing:
            problems.append(f"no word with its new letter {' '.join(missing)}")
    low, high = lesson.sizes
    if not low <= len(words) <= high:
        problems.append(f"{len(words)} words, not {low} to {high}")
    return words, problems


# Quotation marks that look like the apostrophe; the learner types the ASCII one, and a
# Chinese font draws these full-width.
LOOKALIKE_APOSTROPHES = "\u2018\u2019\u02bc\uff07"


def lookalike_problems(text):
    """Where a lesson name or a shipped text holds an apostrophe the learner cannot type."""
    return [f"holds {c!r} (U+{ord(c):04X}), not the ASCII apostrophe ': {line.strip()}"
            for line in text.splitlines() for c in dict.fromkeys(line) if c in LOOKALIKE_APOSTROPHES]


def pane_problems(measure, paths, words):
    """The measuring tool's verdict on every word of the files, by file name. `words` is
    how many words the files hold: the tool must have drawn every one of them."""
    run = subprocess.run([str(measure), "--pane-fit", *map(str, paths)], capture_output=True, text=True)
    found = collections.defaultdict(list)
    for name, rest in re.findall(r"^FAIL (.+?): (.*)$", run.stdout, re.M):
        found[name].append(f"drawing leaves the glyph pane: {rest}")
    summary = run.stdout.strip().splitlines()[-1:] or [run.stderr.strip()]
    if run.returncode != 0 and not found:
        found["(measuring tool)"].append(f"exit {run.returncode}: {run.stdout}{run.stderr}")
    drawn = re.search(r"^(\d+) words of \d+ practice files", run.stdout, re.M)
    if not drawn or int(drawn.group(1)) != words:
        found["(measuring tool)"].append(
            f"drew {drawn.group(1) if drawn else 'no'} words, but the lessons hold {words}: {summary[0]}")
    return found, summary[0]


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--measure", type=pathlib.Path, required=True)
    parser.add_argument("--source", type=pathlib.Path, default=course.DEFAULT_SOURCE)
    parser.add_argument("--dir", type=pathlib.Path, default=course.HERE)
    args = parser.parse_args()

    problems = collections.defaultdict(list)
    expected = {lesson.file_name: lesson for lesson in course.PLAN}
    present = {p.name for p in args.dir.glob(course.LESSON_FILES)}
    for name in sorted(present - expected.keys()):
        problems[name].append("is not a lesson of the course plan")
    for name in sorted(expected.keys() - present):
        problems[name].append("is missing")

    for name in sorted(expected.keys() | present):
        problems[name] += lookalike_problems(name)
    readme = args.dir / "README.md"
    if readme.exists():
        problems["README.md"] += lookalike_problems(readme.read_text(encoding="utf-8"))

    words_of = {}
    for lesson in course.PLAN:
        path = args.dir / lesson.file_name
        if path.exists():
            words_of[lesson], found = check_file(lesson, path.read_bytes(), course.taught_by(lesson))
            problems[lesson.file_name] += found

    first_in = {}
    for lesson, words in words_of.items():
        group = "review" if lesson.kind == "review" else "course"
        for word in dict.fromkeys(words):
            earlier = first_in.setdefault((group, word), lesson)
            if earlier is not lesson:
                problems[lesson.file_name].append(f"{word}: already in {earlier.file_name}")

    pane, pane_summary = pane_problems(args.measure, [args.dir / l.file_name for l in words_of],
                                       sum(len(w) for w in words_of.values()))
    for name, found in pane.items():
        problems[name] += found

    notes = [f"glyph pane: {pane_summary}"]
    if args.source.exists():
        source = course.read_source(args.source)
        licensed = set(source)
        for lesson, words in words_of.items():
            for word in words:
                if word not in licensed and word not in lesson.drills:
                    problems[lesson.file_name].append(
                        f"{word}: not a Wiktionary word (CC BY-SA) nor a syllable of the lesson's drill")
        built = course.build_course(source, args.measure)
        for lesson, words in built.items():
            path = args.dir / lesson.file_name
            if path.exists() and path.read_bytes() != course.lesson_bytes(words):
                problems[lesson.file_name].append("differs from what make_lessons.py writes")
        notes.append(f"words checked against the {len(licensed)} Wiktionary words of {args.source}")
    else:
        notes.append(f"SKIPPED the licence check and the comparison with make_lessons.py: "
                     f"no source table at {args.source}")

    total = sum(len(w) for w in words_of.values())
    print(f"{len(words_of)} lessons, {total} words")
    for lesson, words in words_of.items():
        print(f"  {lesson.file_name}: {len(words)} words")
    for note in notes:
        print(note)
    failures = [(name, p) for name, found in problems.items() for p in dict.fromkeys(found)]
    for name, problem in failures:
        print(f"FAIL {name}: {problem}")
    print(f"{len(failures)} problem(s)" if failures else "The lessons follow the course plan.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
