#!/usr/bin/env python3
"""Turns four books of the npm package chinese-poetry and the reviewed name characters into the
C++ tables of namrix_classics.

Run by the build (see CMakeLists.txt); the output goes into the build folder and the program
reads nothing from disk at run time. The poems come from the package in the user's cache, never
from the repository.

    generate_classics.py POETRY_DIR UNICODE_DIR NAMEPOOLS_CPP NAMECHARACTERS_TXT OPENCC DATA_DIR
                         OUTPUT.cpp
    generate_classics.py --check POETRY_DIR UNICODE_DIR NAMEPOOLS_CPP NAMECHARACTERS_TXT OPENCC
                         DATA_DIR

POETRY_DIR is the folder scripts/fetch-poetry.sh extracts the package into; OPENCC is the opencc
program; DATA_DIR is src/classics/data, holding the reviewed corrections of the package
(corrections.txt) and the reviewed names (reviewednames.txt). --check validates the character
list against the books and prints how many of its characters each book holds.

read_name_characters() reads and validates the list's own format; pool_genders() reads the
reviewed gender of the pool characters. A malformed or unfit entry stops the build with FILE:LINE and what
is wrong.
"""

import bz2
import json
import re
import subprocess
import sys
import unicodedata
from pathlib import Path

# Book order is the order of the tables and of the rule that picks one source for a name.
BOOKS = ("诗经", "楚辞", "唐诗三百首", "宋词三百首")
BOOK_FILES = ("shijing/shijing.json", "chuci/chuci.json", "mengxue/tangshisanbaishou.json",
              "songci/宋词三百首.json")
GENDERS = ("女", "男", "中")
# Pool characters that the four books use almost only as function words (之 "of", 以 "with",
# 有 "there is", 可 "may", 若 "if, like"): a clause gives 之美 or 有云 from them, never a name a
# parent would take from the line. They stay in the pools; names from the classics leave them out,
# as the reviewed list leaves out 乎 兮 其 and the other function words.
POOL_FUNCTION_WORDS = "之以有可若"
MAX_MEANING_LENGTH = 12
# The 通用规范汉字表 (2013) numbers its 8105 characters; levels 1, 2 and 3 are all of it.
STANDARD_TABLE_SIZE = 8105
MAX_LINE_LENGTH = 255  # a name keeps its characters' places in the line as bytes
SENTENCE_ENDS = "。？！?!"
CLOSING_QUOTES = "”’」』"
# An editor's note in 唐诗三百首, such as "(明年 一作：年年)", sometimes split over two paragraphs.
EDITORS_NOTE = re.compile(r"[（(][^()（）]*[)）]")


class DataError(Exception):
    pass


def data_rows(path, field_count, normalize=True):
    """(where, fields) of each entry of a reviewed data file: TAB-separated lines, blank lines and
    lines starting with # left out; where is FILE:LINE for the messages."""
    path = Path(path)
    if not path.exists():
        raise DataError(f"{path}: missing")
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, start=1):
            line = line.rstrip("\n").rstrip("\r")
            if not line.strip() or line.startswith("#"):
                continue
            where = f"{path}:{number}"
            fields = line.split("\t")
            if normalize:
                fields = [unicodedata.normalize("NFC", field) for field in fields]
            if len(fields) != field_count:
                raise DataError(f"{where}: {field_count} TAB-separated fields expected, "
                                f"found {len(fields)}")
            yield where, fields


def read_name_characters(path):
    """[(where, character, gender, meaning)] of the reviewed list, in file order.

    Checks the file's own rules: three TAB-separated fields, one character, a gender of 女 男 中,
    a meaning of 1 to 12 characters without spaces around it, each character once.
    """
    path = Path(path)
    entries = []
    seen = {}
    for where, fields in data_rows(path, 3):
        character, gender, meaning = fields
        if len(character) != 1 or not character.isalpha():
            raise DataError(f"{where}: {character!r} is not one character")
        if gender not in GENDERS:
            raise DataError(f"{where}: gender {gender!r} is none of {' '.join(GENDERS)}")
        if not meaning or meaning != meaning.strip() or len(meaning) > MAX_MEANING_LENGTH:
            raise DataError(f"{where}: the meaning must be 1 to {MAX_MEANING_LENGTH} "
                            "characters without spaces around it")
        if character in seen:
            raise DataError(f"{where}: {character} is listed twice (first at {seen[character]})")
        seen[character] = where
        entries.append((where, character, gender, meaning))
    if not entries:
        raise DataError(f"{path}: no entries")
    return entries


def pool_characters(namepools_cpp):
    """(female, male): the characters of the two pools, read from the string literals of
    femalePool() and malePool() in src/naming/namepools.cpp, the pools' only home."""
    source = Path(namepools_cpp).read_text(encoding="utf-8")
    pools = []
    for function in ("femalePool", "malePool"):
        body = re.search(r"\b" + function + r"\(\)\s*\{(.*?)\n\}", source, re.S)
        if not body:
            raise DataError(f"{namepools_cpp}: no {function}()")
        text = "".join(re.findall(r'u"([^"]*)"', body.group(1)))
        characters = [entry for entry in text.split("、") if entry]
        if not characters or any(len(entry) != 1 for entry in characters):
            raise DataError(f"{namepools_cpp}: {function}() is not characters separated by 、")
        pools.append(set(characters))
    return pools[0], pools[1]


def pool_genders(female, male, glosses_path):
    """{character: 女/男/中} of the pool characters, from the reviewed gender column of the pools'
    glosses (src/insight/data/glosses.txt): a pool says what the main window draws for a gender,
    not what a character suits (安 and 清 are in the male pool only, and suit girls too)."""
    genders = {}
    for number, line in enumerate(Path(glosses_path).read_text(encoding="utf-8").splitlines(),
                                  start=1):
        if not line.strip() or line.startswith("#"):
            continue
        where = f"{glosses_path}:{number}"
        fields = [unicodedata.normalize("NFC", field) for field in line.split("\t")]
        if len(fields) != 3 or fields[1] not in GENDERS:
            raise DataError(f"{where}: character, gender ({' '.join(GENDERS)}) and gloss expected")
        genders[fields[0]] = fields[1]
    pools = female | male
    missing = sorted(pools - set(genders))
    extra = sorted(set(genders) - pools)
    if missing or extra:
        raise DataError(f"{glosses_path}: no gender for {' '.join(missing) or 'none'}; "
                        f"not a pool character: {' '.join(extra) or 'none'}")
    return genders


def standard_characters(unicode_dir):
    """{character: level} of the 通用规范汉字表, from Unihan's kTGH ("2013:6602")."""
    levels = {}
    path = Path(unicode_dir) / "Unihan_OtherMappings.txt.bz2"
    with bz2.open(path, "rt", encoding="utf-8") as lines:
        for line in lines:
            if "\tkTGH\t" not in line:
                continue
            code, _, value = line.rstrip("\n").split("\t")
            number = int(value.split()[0].split(":")[1])
            levels[chr(int(code[2:], 16))] = 1 if number <= 3500 else 2 if number <= 6500 else 3
    if len(levels) != STANDARD_TABLE_SIZE:
        raise DataError(f"{path}: kTGH lists {len(levels)} characters, "
                        f"not the table's {STANDARD_TABLE_SIZE}")
    return levels


def to_simplified(opencc, texts):
    """The texts in simplified characters, by OpenCC's traditional-to-simplified conversion."""
    if any("\n" in text for text in texts):
        raise DataError("a text to convert holds a line break")
    result = subprocess.run([opencc, "-c", "t2s.json"], input="\n".join(texts) + "\n",
                            capture_output=True, text=True, encoding="utf-8", check=False)
    if result.returncode != 0:
        raise DataError(f"{opencc} failed: {result.stderr.strip()}")
    converted = result.stdout.split("\n")[:len(texts)]
    if len(converted) != len(texts):
        raise DataError(f"{opencc} did not convert the texts line for line")
    return converted


def sentences(paragraph):
    """The sentences of a paragraph: each ends after its run of 。？！ and the closing quotes
    that follow.

    A name shows the sentence it comes from: a paragraph of 诗经 is a whole stanza, of 唐诗三百首
    often two couplets, of 楚辞's prose pieces up to some 240 characters.
    """
    result = []
    start = index = 0
    while index < len(paragraph):
        index += 1
        if paragraph[index - 1] in SENTENCE_ENDS:
            while index < len(paragraph) and paragraph[index] in SENTENCE_ENDS + CLOSING_QUOTES:
                index += 1
            result.append(paragraph[start:index])
            start = index
    result.append(paragraph[start:])
    return [sentence for sentence in result if any(ch.isalpha() for ch in sentence)]


def clean(text):
    # The package's middle dot in titles of 宋词 ("木兰花・玉楼春") is the Japanese one.
    return "".join(text.split()).replace("・", "·")


def read_corrections(path):
    """{(book, poem number): [(where, field, wrong, right)]} of the reviewed corrections file.

    Format: book<TAB>poem number<TAB>field<TAB>wrong<TAB>right<TAB>reason, field being author,
    title or text; the reason must be given.
    """
    corrections = {}
    for where, fields in data_rows(path, 6, normalize=False):
        book, poem, field, wrong, right, reason = fields
        if book not in BOOKS or not poem.isdigit() or field not in ("author", "title", "text"):
            raise DataError(f"{where}: no book, poem number and field author/title/text")
        if not wrong or not right or not reason.strip():
            raise DataError(f"{where}: the wrong text, the right one and the reason are needed")
        corrections.setdefault((book, int(poem)), []).append((where, field, wrong, right))
    return corrections


def apply_corrections(book, number, poem, corrections):
    """Puts right the poem's title, author and text as the corrections for it say; a correction
    that no longer matches the package stops the build."""
    for where, field, wrong, right in corrections.pop((book, number), []):
        if field == "text":
            found = sum(paragraph.count(wrong) for paragraph in poem["paragraphs"])
            if found != 1:
                raise DataError(f"{where}: {wrong} occurs {found} times in {book} poem {number}")
            poem["paragraphs"] = [p.replace(wrong, right) for p in poem["paragraphs"]]
        elif poem[field] != wrong:
            raise DataError(f"{where}: the {field} of {book} poem {number} is {poem[field]}, "
                            f"not {wrong}")
        else:
            poem[field] = right


OPENING_QUOTES = "“‘「『"


def ended(sentence):
    """The sentence with ASCII ? and ! as the full-width marks, a 。 where it stops without any
    mark (the package leaves the lines of 九歌 bare), and without a quotation mark whose partner is
    in another sentence: the window quotes the line, and "自令放为？”" would end in two marks."""
    sentence = sentence.replace("?", "？").replace("!", "！")
    for opening, closing in zip(OPENING_QUOTES, CLOSING_QUOTES):
        if sentence.endswith(closing) and opening not in sentence:
            sentence = sentence[:-1]
        if sentence.startswith(opening) and closing not in sentence:
            sentence = sentence[1:]
    if sentence and sentence[-1].isalpha():
        sentence += "。"
    return sentence


def read_books(poetry_dir, opencc, corrections_path):
    """[[(title, author, place, [line])]] for the four books, in book and text order."""
    dist = Path(poetry_dir) / "package" / "dist"
    data = []
    for name, file in zip(BOOKS, BOOK_FILES):
        try:
            data.append(json.loads((dist / file).read_text(encoding="utf-8")))
        except (OSError, ValueError) as error:
            raise DataError(f"{dist / file}: {error}; run bash scripts/setup.sh") from error

    shijing, chuci, tangshi, songci = data
    # Each poem as {title, author, group, paragraphs}; group is what the place cites besides the
    # title: 诗经's state or 雅/颂, 楚辞's section.
    books = [[], [], [], []]
    for poem in shijing:
        # 国风 is cited by its state (卫风), 雅 and 颂 by their own name (小雅, 周颂).
        group = poem["section"] if poem["chapter"] == "国风" else poem["chapter"]
        books[0].append({"title": poem["title"], "author": "", "group": group,
                         "paragraphs": poem["content"]})
    for poem in chuci:
        books[1].append({"title": poem["title"], "author": poem["author"],
                         "group": poem["section"], "paragraphs": poem["content"]})

    raw = []
    for group in tangshi["content"]:
        for poem in group["content"]:
            joined = "\n".join(poem["paragraphs"])
            paragraphs = [clean(p) for p in EDITORS_NOTE.sub("", joined).split("\n")]
            raw.append((clean(poem["chapter"]), clean(poem["author"]), [p for p in paragraphs if p]))
    texts = [text for title, author, paragraphs in raw for text in (title, author, *paragraphs)]
    if any(ch in text for text in texts for ch in "()（）"):
        raise DataError("an editor's note of 唐诗三百首 is left in its text")
    converted = iter(to_simplified(opencc, texts))
    for _, _, paragraphs in raw:
        title, author = next(converted), next(converted)
        lines = [next(converted) for _ in paragraphs]
        books[2].append({"title": title, "author": author, "group": "", "paragraphs": lines})

    for poem in songci:
        books[3].append({"title": clean(poem["rhythmic"]), "author": poem["author"], "group": "",
                         "paragraphs": poem["paragraphs"]})

    corrections = read_corrections(corrections_path)
    result = []
    for name, poems in zip(BOOKS, books):
        if not poems:
            raise DataError(f"{name}: no poems")
        shaped = []
        for number, poem in enumerate(poems, start=1):
            apply_corrections(name, number, poem, corrections)
            title, author = clean(poem["title"]), clean(poem["author"])
            if name == "诗经":
                place = f"《诗经·{poem['group']}·{title}》"
            elif name == "楚辞":
                cited = title if poem["group"] == title else f"{poem['group']}·{title}"
                place = f"{author}《{cited}》"
            else:
                place = f"{author}《{title}》"
            lines = [ended(line) for paragraph in poem["paragraphs"]
                     for line in sentences(clean(paragraph))]
            for line in lines:
                if len(line.encode("utf-16-le")) // 2 > MAX_LINE_LENGTH:
                    raise DataError(f"{name}《{title}》: a line longer than {MAX_LINE_LENGTH}")
            shaped.append((title, author, place, lines))
        result.append(shaped)
    for where, *_ in (entry for left in corrections.values() for entry in left):
        raise DataError(f"{where}: no such poem")
    return result


def book_characters(books):
    """[set of characters] of each book's lines."""
    return [{ch for _, _, _, lines in poems for line in lines for ch in line if ch.isalpha()}
            for poems in books]


def check_name_characters(entries, female, male, levels, characters_of_books):
    """Refuses an entry that is a pool character, outside the 通用规范汉字表 or in none of the
    books, and a pool character outside the table."""
    in_books = set().union(*characters_of_books)
    pools = female | male
    for where, character, _, _ in entries:
        if character in pools:
            raise DataError(f"{where}: {character} is a pool character; its meaning lives with "
                            "the pools' glosses, with its gender")
        if character not in levels:
            raise DataError(f"{where}: {character} is not in the 通用规范汉字表")
        if character not in in_books:
            raise DataError(f"{where}: {character} occurs in none of {' '.join(BOOKS)}")
    for character in sorted(pools):
        if character not in levels:
            raise DataError(f"pool character {character} is not in the 通用规范汉字表")


# A reviewed name's 寓意: what the whole name means in its line, in plain Chinese.
MAX_REVIEWED_MEANING_LENGTH = 20
# Particles that may stand between a name's characters in its clause (卜云其吉 gives 云吉); never a
# character of a name.
PARTICLES = "之其以而与于兮"
# A clause holding one of these grieves, blames, speaks of death or war, or denies what follows
# (无思远人, 世溷浊而不清): the program offers no name from it unread.
CLAUSE_STOPS = ("死亡丧哀悲伤忧愁泣涕泪哭恨怨病疾殇骨坟墓冢鬼悼惨痛憎谗怒罪戮杀血孤寡殁葬吊恸"
                "凄悴憔衰残败祸灾殃凶毒贼盗惧瘁疚痗瘼嗟叹苦愧耻辱囚刑战兵戈弃嫠泫寂寞恻怆惆怅"
                "不无莫勿毋弗未靡非")


def poem_clauses(lines):
    """[(line in the poem, place in the line in UTF-16 units, clause)] of a poem's lines, in
    order: the runs of letters between punctuation, as classicclauses.h cuts them."""
    result = []
    for line_number, line in enumerate(lines):
        start = None
        units = 0
        for ch in line + "。":
            if ch.isalpha():
                if start is None:
                    start, text = units, ""
                text += ch
            elif start is not None:
                result.append((line_number, start, text))
                start = None
            units += len(ch.encode("utf-16-le")) // 2
    return result


def find_in_clause(name, clause):
    """The places of the name's characters in the clause, in order: where only particles part
    them if there is such a place, else the first; None where the clause does not hold them."""
    places = []

    def search(at, chosen):
        if len(chosen) == len(name):
            places.append(list(chosen))
            return
        for index in range(at, len(clause)):
            if clause[index] == name[len(chosen)]:
                search(index + 1, chosen + [index])

    search(0, [])
    for found in places:
        if all(all(ch in PARTICLES for ch in clause[a + 1:b]) for a, b in zip(found, found[1:])):
            return found
    return places[0] if places else None


def read_reviewed_names(path, books):
    """[(book, poem index, line in the poem, [places in the line], name, gender, meaning)] of the
    reviewed collection, in file order.

    Format: name<TAB>book<TAB>poem number<TAB>clause number<TAB>gender<TAB>寓意, numbers from 1 in
    the book's and the poem's order. The clause must hold the name's characters in order.
    """
    path = Path(path)
    result = []
    seen = {}
    clauses_of = {}
    for where, fields in data_rows(path, 6):
        name, book, poem, clause, gender, meaning = fields
        if not 1 <= len(name) <= 2 or not all(ch.isalpha() for ch in name):
            raise DataError(f"{where}: {name!r} is not a name of one or two characters")
        if any(ch in PARTICLES for ch in name):
            raise DataError(f"{where}: {name} holds a particle")
        if book not in BOOKS:
            raise DataError(f"{where}: {book!r} is none of {' '.join(BOOKS)}")
        b = BOOKS.index(book)
        if not poem.isdigit() or not 1 <= int(poem) <= len(books[b]):
            raise DataError(f"{where}: {book} has no poem {poem}")
        key = (b, int(poem) - 1)
        if key not in clauses_of:
            clauses_of[key] = poem_clauses(books[b][key[1]][3])
        clauses = clauses_of[key]
        if not clause.isdigit() or not 1 <= int(clause) <= len(clauses):
            raise DataError(f"{where}: {books[b][key[1]][2]} has no clause {clause}")
        line_in_poem, start, text = clauses[int(clause) - 1]
        found = find_in_clause(name, text)
        if found is None:
            raise DataError(f"{where}: the clause {text} does not hold {name} in order")
        if gender not in GENDERS:
            raise DataError(f"{where}: gender {gender!r} is none of {' '.join(GENDERS)}")
        if (not meaning or meaning != meaning.strip()
                or len(meaning) > MAX_REVIEWED_MEANING_LENGTH):
            raise DataError(f"{where}: the 寓意 must be 1 to {MAX_REVIEWED_MEANING_LENGTH} "
                            "characters without spaces around it")
        if (name, b) in seen:
            raise DataError(f"{where}: {name} is listed twice for {book} (first at "
                            f"{seen[(name, b)]})")
        seen[(name, b)] = where
        places = [start + len(text[:i].encode("utf-16-le")) // 2 for i in found]
        if any(place > 255 for place in places):
            raise DataError(f"{where}: {name} stands beyond the 255th place of its line")
        result.append((b, key[1], line_in_poem, places, name, gender, meaning))
    if not result:
        raise DataError(f"{path}: no entries")
    return result


class TextPool:
    """All strings of the tables in one UTF-16 array, each one stored once."""

    def __init__(self):
        self.units = []
        self.places = {}

    def add(self, text):
        if text not in self.places:
            units = text.encode("utf-16-le")
            self.places[text] = (len(self.units), len(units) // 2)
            self.units.extend(int.from_bytes(units[i:i + 2], "little")
                              for i in range(0, len(units), 2))
        return self.places[text]


def numbers_list(values, per_line=24):
    values = list(values)
    return ",\n".join(", ".join(str(v) for v in values[i:i + per_line])
                      for i in range(0, len(values), per_line))


def generate(books, entries, female, male, levels, reviewed):
    pool = TextPool()
    lines = []
    poems = []
    book_line_start = []
    first_line = {}  # (book, poem index): the poem's first line in the table
    for book, book_poems in enumerate(books):
        book_line_start.append(len(lines))
        for number, (title, author, place, poem_lines) in enumerate(book_poems):
            first_line[(book, number)] = len(lines)
            for line in poem_lines:
                start, length = pool.add(line)
                lines.append((start, length, len(poems)))
            poems.append((book, title, author, place))
    book_line_start.append(len(lines))
    if len(poems) >= 1 << 16:
        raise DataError("too many poems for 16-bit poem numbers")

    characters = {character: gender for _, character, gender, _ in entries}
    glosses = Path(__file__).resolve().parent.parent / "insight" / "data" / "glosses.txt"
    for character, gender in pool_genders(female, male, glosses).items():
        if character not in POOL_FUNCTION_WORDS:
            characters[character] = gender
    # A level-3 character is one most parents cannot read: no unread name holds it.
    characters = {c: g for c, g in characters.items() if levels.get(c, 3) < 3}
    # The index looks characters up in a table of 16-bit code units.
    wide = sorted(character for character in characters if ord(character) > 0xFFFF)
    if wide:
        raise DataError("characters beyond 16 bits: " + " ".join(wide))

    out = []
    emit = out.append
    emit("// Generated by src/classics/generate_classics.py from the package chinese-poetry and "
         "src/insight/data/namecharacters.txt; do not edit.")
    emit('#include "classicstables.h"\n')
    emit("namespace ClassicsTables {\n")
    emit("const Line lineTable[] = {")
    emit(numbers_list((f"{{{s}, {n}, {p}}}" for s, n, p in lines), 8) + "};")
    emit("const std::span<const Line> lines(lineTable);")
    emit("const std::uint32_t bookLineStart[] = {" + numbers_list(book_line_start) + "};\n")

    poem_rows = []
    for book, title, author, place in poems:
        refs = [pool.add(text) for text in (title, author, place)]
        poem_rows.append(f"{{{book}, " + ", ".join(f"{{{s}, {n}}}" for s, n in refs) + "}")
    emit("const Poem poemTable[] = {")
    emit(numbers_list(poem_rows, 3) + "};")
    emit("const std::span<const Poem> poems(poemTable);\n")

    character_rows = []
    for character in sorted(characters, key=ord):
        character_rows.append(f"{{{ord(character)}, {GENDERS.index(characters[character])}}}")
    emit("const NameCharacter nameCharacterTable[] = {")
    emit(numbers_list(character_rows, 8) + "};")
    emit("const std::span<const NameCharacter> nameCharacters(nameCharacterTable);\n")

    reviewed_rows = []
    for book, poem, line_in_poem, places, name, gender, meaning in sorted(
            reviewed, key=lambda r: (r[0], r[1], r[2], r[3])):
        codes = [ord(ch) for ch in name] + [0]
        if any(code > 0xFFFF for code in codes):
            raise DataError(f"reviewed name {name}: a character beyond 16 bits")
        start, length = pool.add(meaning)
        marks = places + [0]
        reviewed_rows.append(f"{{{{{codes[0]}, {codes[1]}}}, {len(name)}, "
                             f"{first_line[(book, poem)] + line_in_poem}, "
                             f"{{{marks[0]}, {marks[1]}}}, {GENDERS.index(gender)}, "
                             f"{{{start}, {length}}}}}")
    emit("const ReviewedName reviewedNameTable[] = {")
    emit(numbers_list(reviewed_rows, 2) + "};")
    emit("const std::span<const ReviewedName> reviewedNames(reviewedNameTable);\n")

    for name, text in (("particles", PARTICLES), ("clauseStops", CLAUSE_STOPS)):
        emit(f"const char16_t {name}Text[] = {{" +
             numbers_list(ord(ch) for ch in text) + "};")
        emit(f"const std::u16string_view {name}({name}Text, {len(text)});")
    emit("")

    emit("const char16_t textPool[] = {")
    emit(numbers_list(pool.units, 20) + "};\n")
    emit("} // namespace ClassicsTables")
    return "\n".join(out) + "\n"


def load(argv):
    poetry_dir, unicode_dir, namepools, namecharacters, opencc, data_dir = argv
    entries = read_name_characters(namecharacters)
    female, male = pool_characters(namepools)
    levels = standard_characters(unicode_dir)
    books = read_books(poetry_dir, opencc, Path(data_dir) / "corrections.txt")
    characters_of_books = book_characters(books)
    check_name_characters(entries, female, male, levels, characters_of_books)
    return books, entries, female, male, characters_of_books, levels


def main(argv):
    try:
        if len(argv) == 8 and argv[1] == "--check":
            _, entries, female, male, characters_of_books, _ = load(argv[2:])
            listed = {character for _, character, _, _ in entries}
            print(f"{len(listed)} characters listed, none of the {len(female | male)} "
                  "pool characters")
            for name, characters in zip(BOOKS, characters_of_books):
                print(f"{name}: {len(listed & characters)} of them occur in it")
            return 0
        if len(argv) != 8:
            print(__doc__, file=sys.stderr)
            return 2
        books, entries, female, male, _, levels = load(argv[1:7])
        reviewed = read_reviewed_names(Path(argv[6]) / "reviewednames.txt", books)
        text = generate(books, entries, female, male, levels, reviewed)
    except DataError as error:
        print(f"generate_classics.py: {error}", file=sys.stderr)
        return 1
    Path(argv[7]).write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
