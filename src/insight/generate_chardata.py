#!/usr/bin/env python3
"""Turns Unihan and the insight data files into the C++ tables of namrix_insight.

Run by the build (see CMakeLists.txt); the output goes into the build folder. Nothing here is
read by the program at run time.

    generate_chardata.py UNICODE_DIR DATA_DIR OUTPUT.cpp

A malformed data line stops the build with FILE:LINE and what is wrong, so that a mistake in a
word list never reaches a parent as a silently dropped entry.
"""

import bz2
import re
import sys
import unicodedata
from pathlib import Path

READING_SOURCES = ("kTGHZ2013", "kXHC1983", "kHanyuPinyin", "kMandarin")
HOMOPHONE_CATEGORIES = ("辱骂", "疾病", "身体", "排泄", "粗俗", "不祥", "谐音梗")
VERDICTS = ("吉", "半吉", "凶")
NUMERALS = "一二三四五六七八九十"
BLOCK_BITS = 8
BLOCK_SIZE = 1 << BLOCK_BITS
CODE_POINT_LIMIT = 0x40000
TONELESS_BITS = 10


class DataError(Exception):
    pass


def unihan_fields(path, wanted):
    """{field: {code point: value}} for the wanted fields of one Unihan file."""
    fields = {name: {} for name in wanted}
    with bz2.open(path, "rt", encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("#") or not line.strip():
                continue
            code, name, value = line.rstrip("\n").split("\t", 2)
            if name in fields:
                fields[name][int(code[2:], 16)] = value
    return fields


def parse_readings(source, value):
    """The readings of one Unihan reading field, in its order, without repeats.

    Dictionary fields put locations before the readings ("0683.040:lè 1430.060:yuè",
    "21006.060:zǐ,zi"), some marked with "*"; kMandarin is bare readings.
    """
    readings = []
    for token in value.split():
        if source != "kMandarin":
            token = token.rsplit(":", 1)[-1]
        for reading in token.split(","):
            reading = re.sub(r"\(.*?\)", "", reading)  # frequency counts, where a source has them
            reading = unicodedata.normalize("NFC", reading.strip())
            if reading and reading not in readings:
                readings.append(reading)
    return readings


def toneless(syllable):
    """ASCII pinyin without tones, ü written v: the form the homophone list uses."""
    plain = []
    for ch in unicodedata.normalize("NFD", syllable):
        if ch == "\u0308":
            plain[-1] = "v"  # only ever after u
        elif not unicodedata.combining(ch):
            plain.append(ch)
    return "".join(plain).replace("ü", "v")


def every_reading(readings_fields):
    """Every reading any of the sources gives a character, for checking the data files."""
    result = {}
    for source in READING_SOURCES:
        for cp, value in readings_fields[source].items():
            result.setdefault(cp, set()).update(parse_readings(source, value))
    return result


def character_readings(readings_fields):
    """Readings of every character: those of the first source that has it.

    The dictionaries list a character's readings in page order, which puts 叶 xié before yè and
    强 jiàng before qiáng; kMandarin names the customary reading, so that one moves to the front
    when the chosen source has it (kMandarin's neutral "zi" for 子 is not among 子's dictionary
    readings and moves nothing).
    """
    result = {}
    code_points = set()
    for source in READING_SOURCES:
        code_points.update(readings_fields[source])
    for cp in code_points:
        for source in READING_SOURCES:
            if cp in readings_fields[source]:
                readings = parse_readings(source, readings_fields[source][cp])
                break
        mandarin = readings_fields["kMandarin"].get(cp)
        if mandarin:
            customary = parse_readings("kMandarin", mandarin)[0]
            if customary in readings:
                readings.remove(customary)
                readings.insert(0, customary)
        if readings:
            result[cp] = readings
    return result


def kangxi_strokes(unicode_dir):
    """Kangxi stroke count of every character that has one (see characterdata.h)."""
    variants = unihan_fields(unicode_dir / "Unihan_Variants.txt.bz2", ["kTraditionalVariant"])
    radical_strokes = unihan_fields(unicode_dir / "Unihan_RadicalStrokeCounts.txt.bz2",
                                    ["kRSKangXi"])["kRSKangXi"]
    total_strokes = unihan_fields(unicode_dir / "Unihan_IRGSources.txt.bz2",
                                  ["kTotalStrokes"])["kTotalStrokes"]

    def total(cp):
        # Where the simplified and traditional counts differ the traditional one stands last.
        value = total_strokes.get(cp)
        return int(value.split()[-1]) if value else 0

    radical_ideograph = {}
    with open(unicode_dir / "CJKRadicals.txt", encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("#") or not line.strip():
                continue
            number, _, ideograph = (part.strip() for part in line.split(";"))
            if not number.endswith("'"):  # the simplified radicals count as their full form
                radical_ideograph[int(number)] = int(ideograph, 16)

    # Unihan lists a character's traditional forms in code point order, the character itself
    # among them where it is also written in traditional text: 静 "静靜" and 秋 "秋鞦" look
    # alike, but 静 is written 靜 while 秋 stays 秋 (鞦 is only the swing). The traditional
    # character set (Big5) and traditional-text frequency tell them apart.
    big_five = unihan_fields(unicode_dir / "Unihan_OtherMappings.txt.bz2",
                             ["kBigFive"])["kBigFive"]
    frequency = unihan_fields(unicode_dir / "Unihan_DictionaryLikeData.txt.bz2",
                              ["kFrequency"])["kFrequency"]
    least_frequent = 6

    def traditional_form(cp, forms):
        candidates = [form for form in forms if form in big_five] or forms
        best = min(int(frequency.get(form, least_frequent)) for form in candidates)
        candidates = [f for f in candidates if int(frequency.get(f, least_frequent)) == best]
        return cp if cp in candidates else candidates[0]

    traditional_of = {}
    for cp, value in variants["kTraditionalVariant"].items():
        traditional_of[cp] = traditional_form(cp, [int(code[2:], 16) for code in value.split()])

    strokes = {}
    for cp in set(radical_strokes) | set(traditional_of):
        form = traditional_of.get(cp, cp)
        value = radical_strokes.get(form)
        if not value:
            continue
        radical, residual = value.split()[0].split(".")
        radical = int(radical.rstrip("'"))
        residual = int(residual)
        if residual <= 0:
            count = total(form)
        else:
            radical_count = total(radical_ideograph.get(radical, 0))
            count = radical_count + residual if radical_count else 0
        if 0 < count < 256:
            strokes[cp] = count
    for value, numeral in enumerate(NUMERALS, start=1):
        strokes[ord(numeral)] = value
    return strokes


def data_lines(path, field_count):
    """(line number, fields) of a data file, comments and blank lines left out."""
    if not path.exists():
        raise DataError(f"{path}: missing")
    result = []
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, start=1):
            line = line.rstrip("\n").rstrip("\r")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            where = f"{path}:{number}"
            if len(fields) != field_count:
                raise DataError(f"{where}: {field_count} TAB-separated fields expected, "
                                f"found {len(fields)}")
            for field in fields:
                if not field or field != field.strip():
                    raise DataError(f"{where}: empty field or spaces around a field")
            result.append((where, [unicodedata.normalize("NFC", field) for field in fields]))
    return result


def unique(where, key, seen, what):
    if key in seen:
        raise DataError(f"{where}: {what} {key} listed twice")
    seen.add(key)


def toned_syllables(where, text, toned_known, count=None):
    syllables = text.split(" ")
    for syllable in syllables:
        if syllable not in toned_known:
            raise DataError(f"{where}: {syllable!r} is not a pinyin syllable Unihan uses")
    if count is not None and len(syllables) != count:
        raise DataError(f"{where}: {count} syllables expected, one per character")
    return syllables


def read_data(data_dir, readings, any_source_readings, toned_known, toneless_known):
    def han(where, text, lengths):
        if len(text) not in lengths or any(ord(ch) not in readings for ch in text):
            raise DataError(f"{where}: {text!r} must be {'/'.join(map(str, lengths))} "
                            "Han characters with a reading")

    surnames = []
    seen = set()
    for where, (surname, pinyin) in data_lines(data_dir / "surnames.txt", 2):
        han(where, surname, (1, 2))
        unique(where, surname, seen, "surname")
        syllables = toned_syllables(where, pinyin, toned_known, len(surname))
        # A surname may keep a reading only a later source lists (宰父 zǎi fǔ), but never one no
        # source gives its character: that would be a typing slip.
        for character, syllable in zip(surname, syllables):
            if syllable not in any_source_readings[ord(character)]:
                raise DataError(f"{where}: Unihan does not read {character} as {syllable}")
        surnames.append((surname, syllables))

    name_readings = []
    seen = set()
    for where, (character, pinyin) in data_lines(data_dir / "namereadings.txt", 2):
        han(where, character, (1,))
        unique(where, character, seen, "character")
        syllables = toned_syllables(where, pinyin, toned_known)
        if len(set(syllables)) != len(syllables):
            raise DataError(f"{where}: a reading listed twice")
        name_readings.append((character, syllables))

    glosses = []
    seen = set()
    for where, (character, gloss) in data_lines(data_dir / "glosses.txt", 2):
        han(where, character, (1,))
        unique(where, character, seen, "character")
        glosses.append((character, gloss))

    homophones = []
    seen = set()
    for where, (word, pinyin, category) in data_lines(data_dir / "homophones.txt", 3):
        han(where, word, (2, 3))
        unique(where, word, seen, "word")
        syllables = pinyin.split(" ")
        if len(syllables) != len(word):
            raise DataError(f"{where}: one syllable per character expected")
        for syllable in syllables:
            if syllable not in toneless_known:
                raise DataError(f"{where}: {syllable!r} is not a toneless syllable "
                                "(lower-case ASCII, v for ü)")
        if category not in HOMOPHONE_CATEGORIES:
            raise DataError(f"{where}: category {category!r} is none of "
                            f"{' '.join(HOMOPHONE_CATEGORIES)}")
        homophones.append((word, syllables, pinyin, category))

    numbers = {}
    for where, (number, verdict, description) in data_lines(data_dir / "numbers81.txt", 3):
        if not number.isdigit() or not 1 <= int(number) <= 81:
            raise DataError(f"{where}: {number!r} is not a number from 1 to 81")
        unique(where, int(number), set(numbers), "number")
        if verdict not in VERDICTS:
            raise DataError(f"{where}: verdict {verdict!r} is none of {' '.join(VERDICTS)}")
        numbers[int(number)] = (VERDICTS.index(verdict), description)
    missing = sorted(set(range(1, 82)) - set(numbers))
    if missing:
        raise DataError(f"{data_dir / 'numbers81.txt'}: no entry for {missing}")

    for name, rows in (("surnames.txt", surnames), ("namereadings.txt", name_readings),
                       ("glosses.txt", glosses), ("homophones.txt", homophones)):
        if not rows:
            raise DataError(f"{data_dir / name}: no entries")
    if not any(len(surname) == 1 for surname, _ in surnames) or \
            not any(len(surname) == 2 for surname, _ in surnames):
        raise DataError(f"{data_dir / 'surnames.txt'}: single and compound surnames expected")
    return surnames, name_readings, glosses, homophones, numbers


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


def generate(unicode_dir, data_dir):
    readings_fields = unihan_fields(unicode_dir / "Unihan_Readings.txt.bz2", READING_SOURCES)
    readings = character_readings(readings_fields)
    strokes = kangxi_strokes(unicode_dir)

    any_source_readings = every_reading(readings_fields)
    toned_known = sorted({syllable for rs in any_source_readings.values() for syllable in rs})
    toneless_known = sorted({toneless(syllable) for syllable in toned_known})
    surnames, name_readings, glosses, homophones, numbers = read_data(
        data_dir, readings, any_source_readings, set(toned_known), set(toneless_known))

    pool = TextPool()
    toned_id = {syllable: i for i, syllable in enumerate(toned_known, start=1)}
    toneless_id = {syllable: i for i, syllable in enumerate(toneless_known, start=1)}
    if len(toneless_known) >= 1 << TONELESS_BITS:
        raise DataError("too many toneless syllables for the homophone keys")

    # Reading lists: count, then syllable ids; a list's id is its offset, 0 the empty list.
    lists = [0]
    list_offset = {(): 0}

    def list_id(syllables):
        key = tuple(toned_id[s] for s in syllables)
        if key not in list_offset:
            list_offset[key] = len(lists)
            lists.append(len(key))
            lists.extend(key)
        return list_offset[key]

    shown = {cp: [rs[0]] for cp, rs in readings.items()}
    for character, syllables in name_readings:
        shown[ord(character)] = syllables

    # Two-level table: block index by code point >> BLOCK_BITS, block 0 all empty.
    code_points = sorted(set(readings) | set(strokes))
    code_points = [cp for cp in code_points if cp < CODE_POINT_LIMIT]
    block_of = {}
    blocks = [([0] * BLOCK_SIZE, [0] * BLOCK_SIZE, [0] * BLOCK_SIZE)]
    for cp in code_points:
        high = cp >> BLOCK_BITS
        if high not in block_of:
            block_of[high] = len(blocks)
            blocks.append(([0] * BLOCK_SIZE, [0] * BLOCK_SIZE, [0] * BLOCK_SIZE))
        all_ids, shown_ids, stroke_counts = blocks[block_of[high]]
        low = cp & (BLOCK_SIZE - 1)
        if cp in readings:
            all_ids[low] = list_id(readings[cp])
            shown_ids[low] = list_id(shown[cp])
        stroke_counts[low] = strokes.get(cp, 0)
    if len(lists) >= 1 << 16:
        raise DataError("reading lists too long for 16-bit offsets")

    out = []
    emit = out.append
    emit("// Generated by src/insight/generate_chardata.py from Unihan and src/insight/data; "
         "do not edit.")
    emit('#include "insighttables.h"\n')
    emit("namespace InsightTables {\n")

    syllable_refs = [pool.add(s) for s in toned_known]
    toneless_refs = [pool.add(s) for s in toneless_known]
    emit("const TextRef tonedSyllables[] = {{0, 0},")
    emit(numbers_list((f"{{{s}, {n}}}" for s, n in syllable_refs), 8) + "};")
    emit("const std::uint16_t tonelessOfToned[] = {0,")
    emit(numbers_list(toneless_id[toneless(s)] for s in toned_known) + "};")
    emit("const TextRef tonelessSyllables[] = {{0, 0},")
    emit(numbers_list((f"{{{s}, {n}}}" for s, n in toneless_refs), 8) + "};")
    emit(f"const std::size_t tonedSyllableCount = {len(toned_known) + 1};")
    emit(f"const std::size_t tonelessSyllableCount = {len(toneless_known) + 1};\n")

    emit("const std::uint16_t readingLists[] = {")
    emit(numbers_list(lists) + "};\n")

    index = [block_of.get(high, 0) for high in range(CODE_POINT_LIMIT >> BLOCK_BITS)]
    emit("const std::uint16_t blockIndex[] = {")
    emit(numbers_list(index) + "};")
    for member, name in ((0, "allReadingBlocks"), (1, "shownReadingBlocks"),
                         (2, "strokeBlocks")):
        kind = "std::uint8_t" if member == 2 else "std::uint16_t"
        emit(f"const {kind} {name}[][blockSize] = {{")
        emit(",\n".join("{" + numbers_list(block[member], 32) + "}" for block in blocks) + "};")
    emit("")

    singles = sorted((ord(s), toned_id[p[0]]) for s, p in surnames if len(s) == 1)
    compounds = sorted((ord(s[0]), ord(s[1]), toned_id[p[0]], toned_id[p[1]])
                       for s, p in surnames if len(s) == 2)
    emit("const SingleSurname singleSurnameTable[] = {")
    emit(numbers_list((f"{{{c}, {p}}}" for c, p in singles), 8) + "};")
    emit("const CompoundSurname compoundSurnameTable[] = {")
    emit(numbers_list((f"{{{a}, {b}, {{{pa}, {pb}}}}}" for a, b, pa, pb in compounds), 4)
         + "};")
    emit("const std::span<const SingleSurname> singleSurnames(singleSurnameTable);")
    emit("const std::span<const CompoundSurname> compoundSurnames(compoundSurnameTable);\n")

    gloss_rows = sorted((ord(c), pool.add(g)) for c, g in glosses)
    emit("const Gloss glossTable[] = {")
    emit(numbers_list((f"{{{c}, {{{s}, {n}}}}}" for c, (s, n) in gloss_rows), 6) + "};")
    emit("const std::span<const Gloss> glosses(glossTable);\n")

    homophone_rows = []
    for word, syllables, pinyin, category in homophones:
        key = 0
        for position, syllable in enumerate(syllables):
            key |= toneless_id[syllable] << (TONELESS_BITS * position)
        homophone_rows.append((key, pool.add(word), pool.add(pinyin), pool.add(category)))
    homophone_rows.sort()
    emit("const Homophone homophoneTable[] = {")
    emit(numbers_list((f"{{{k}, {{{w[0]}, {w[1]}}}, {{{p[0]}, {p[1]}}}, {{{c[0]}, {c[1]}}}}}"
                       for k, w, p, c in homophone_rows), 3) + "};")
    emit("const std::span<const Homophone> homophones(homophoneTable);\n")

    emit("const NumberVerdict numberVerdicts[81] = {")
    emit(numbers_list((f"{{{numbers[n][0]}, {{{pool.add(numbers[n][1])[0]}, "
                       f"{pool.add(numbers[n][1])[1]}}}}}" for n in range(1, 82)), 6) + "};\n")

    emit("const char16_t textPool[] = {")
    emit(numbers_list(pool.units or [0], 20) + "};\n")
    emit("} // namespace InsightTables")
    return "\n".join(out) + "\n"


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    unicode_dir, data_dir, output = Path(argv[1]), Path(argv[2]), Path(argv[3])
    try:
        text = generate(unicode_dir, data_dir)
    except DataError as error:
        print(f"generate_chardata.py: {error}", file=sys.stderr)
        return 1
    output.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
