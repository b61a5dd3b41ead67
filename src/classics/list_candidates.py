#!/usr/bin/env python3
"""Lists the two-character names the four books give, after the mechanical filter, for a reader
to judge one by one; what the reader keeps goes into data/reviewednames.txt.

    list_candidates.py POETRY_DIR UNICODE_DIR NAMEPOOLS_CPP NAMECHARACTERS_TXT OPENCC DATA_DIR
                       OUT_DIR

Writes OUT_DIR/<book>.tsv, one candidate a row: book, poem number (from 1, in the book's order),
clause number (from 1, in the poem's order), name, place, clause, line. A name is listed once per
book, at its first clause in that book; a clause where its characters stand next to each other
wins over one where only particles part them.

The mechanical filter (the reader judges what is left):
- both characters are name characters (the reviewed list and the pool characters), neither a
  particle, neither of level 3 of the 通用规范汉字表;
- in one clause and in order: next to each other, or parted only by the particles 之 其 以 而 与
  于 兮 (卜云其吉 gives 云吉); a doubled character only where the text doubles it;
- the clause holds no word of grief, death, blame or denial (CLAUSE_STOPS): such a clause says
  the opposite of any name taken from it (无思远人, 世溷浊而不清).

The program applies the same filter to the names it offers unread (classicnames.h); the words
live in generate_classics.py.
"""

import sys
from pathlib import Path

import generate_classics as gc

PARTICLES = gc.PARTICLES
CLAUSE_STOPS = gc.CLAUSE_STOPS


def pairs(clause, fit):
    """(name, adjacent) for each pair of the clause the filter lets through, in order."""
    for i, first in enumerate(clause):
        if not fit(first):
            continue
        for j in range(i + 1, len(clause)):
            second = clause[j]
            between = clause[i + 1:j]
            if any(ch not in PARTICLES for ch in between):
                break
            if not fit(second):
                continue
            if first == second and j != i + 1:
                continue
            yield first + second, j == i + 1


def main(argv):
    if len(argv) != 8:
        print(__doc__, file=sys.stderr)
        return 2
    books, entries, female, male, _, levels = gc.load(argv[1:7])
    names = {character for _, character, _, _ in entries}
    names |= {c for c in female | male if c not in gc.POOL_FUNCTION_WORDS}

    def fit(ch):
        return ch in names and ch not in PARTICLES and levels.get(ch, 3) < 3

    out = Path(argv[7])
    out.mkdir(parents=True, exist_ok=True)
    for book_name, poems in zip(gc.BOOKS, books):
        chosen = {}
        for poem_number, (_, _, place, lines) in enumerate(poems, start=1):
            for clause_number, (line_number, _, clause) in enumerate(gc.poem_clauses(lines),
                                                                     start=1):
                if any(ch in CLAUSE_STOPS for ch in clause):
                    continue
                for name, adjacent in pairs(clause, fit):
                    row = (book_name, poem_number, clause_number, name, place, clause,
                           lines[line_number])
                    if name not in chosen or (adjacent and not chosen[name][1]):
                        chosen[name] = (row, adjacent)
        rows = sorted((row for row, _ in chosen.values()), key=lambda r: (r[1], r[2]))
        with open(out / f"{book_name}.tsv", "w", encoding="utf-8") as file:
            for row in rows:
                file.write("\t".join(str(field) for field in row) + "\n")
        print(f"{book_name}: {len(rows)} candidates")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
