#!/usr/bin/python3
"""Writes the frequency lessons: the most frequent Manchu words first, a few dozen per
lesson, one word per line with CRLF line ends (the files are also opened on Windows).

    lessons/make_lessons.py [--source ../shared/data/manchu-basic.txt]

The source lists Wiktionary's Manchu words in order of frequency in the Manchu
Wikipedia text (CC BY-SA, see README.md). The special-letter lesson is written by hand
and not touched here.
"""
import argparse
import pathlib
import re

HERE = pathlib.Path(__file__).resolve().parent
DEFAULT_SOURCE = HERE.parent.parent / "shared" / "data" / "manchu-basic.txt"
WORDS_PER_LESSON = 40
LESSONS = 5
WORD = re.compile(r"^[a-z']+$")


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", type=pathlib.Path, default=DEFAULT_SOURCE)
    args = parser.parse_args()

    words, seen = [], set()
    for line in args.source.read_text(encoding="ascii").splitlines():
        word = line.strip()
        if WORD.match(word) and word not in seen:
            seen.add(word)
            words.append(word)

    for old in HERE.glob("lesson-0*-common-words-*.txt"):
        old.unlink()
    for n in range(LESSONS):
        chunk = words[n * WORDS_PER_LESSON:(n + 1) * WORDS_PER_LESSON]
        if not chunk:
            break
        first = n * WORDS_PER_LESSON + 1
        name = f"lesson-{n + 1:02d}-common-words-{first:03d}-{first + len(chunk) - 1:03d}.txt"
        (HERE / name).write_bytes("".join(w + "\r\n" for w in chunk).encode("ascii"))
        print(name, len(chunk))


if __name__ == "__main__":
    main()
