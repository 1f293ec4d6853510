#!/usr/bin/python3
"""Writes the course: every lesson file from the course plan (course.py) and the
Wiktionary words of the source table, one word per line, ASCII, CRLF line ends.

    lessons/make_lessons.py [--source ../shared/data/manchu-words-sources.tsv]
                            [--measure build/bin/sorvane_measure]

Only words tagged wiktionary:* (CC BY-SA, see README.md) are used, most frequent first.
The font's measuring tool (build it first: cmake --build build --target sorvane_measure)
leaves out words whose drawing would not fit the glyph pane. Running it again writes the
same files; lesson files that the plan no longer names are removed.
"""
import argparse
import pathlib
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
import course  # noqa: E402


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", type=pathlib.Path, default=course.DEFAULT_SOURCE)
    parser.add_argument("--measure", type=pathlib.Path, default=course.DEFAULT_MEASURE)
    args = parser.parse_args()
    for needed in (args.source, args.measure):
        if not needed.exists():
            sys.exit(f"make_lessons.py: {needed} is missing")

    built = course.build_course(course.read_source(args.source), args.measure)
    names = {lesson.file_name for lesson in built}
    for old in course.HERE.glob(course.LESSON_FILES):
        if old.name not in names:
            old.unlink()
    for lesson, words in built.items():
        (course.HERE / lesson.file_name).write_bytes(course.lesson_bytes(words))
        print(f"{lesson.file_name}: {len(words)} words")


if __name__ == "__main__":
    main()
