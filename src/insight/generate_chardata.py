#!/usr/bin/env python3
"""Turns Unihan and the insight data files into the C++ tables of namrix_insight.

Run by the build (see CMakeLists.txt); the output goes into the build folder. Nothing here is
read by the program at run time.

    generate_chardata.py UNICODE_DIR DATA_DIR OUTPUT.cpp [NAME_LIST...]
    generate_chardata.py --check-strokes UNICODE_DIR DATA_DIR

A NAME_LIST is a data file of another library whose lines start with a name (the reviewed names
of the classics and of the pools): every character of it, like every character of a name the
data files here hold, must have today's stroke count, or the build stops.

A malformed data line stops the build with FILE:LINE and what is wrong, so that a mistake in a
word list never reaches a parent as a silently dropped entry; so do Unihan files without the
fields the tables need.

Every Kangxi stroke count is cross-checked against today's count of the same form; each
disagreement that data/strokecorrections.txt does not settle is listed on the standard error.
With --check-strokes nothing is written, and a disagreement fails the run (CTest runs it so).
"""

import bz2
import itertools
import re
import sys
import unicodedata
from pathlib import Path

READING_SOURCES = ("kTGHZ2013", "kXHC1983", "kHanyuPinyin", "kMandarin")
HOMOPHONE_CATEGORIES = ("辱骂", "疾病", "身体", "排泄", "粗俗", "不祥", "恶名", "常用词", "谐音梗")
# What the fourth field of a homophone may keep it to, and its HomophoneReach (insighttables.h):
# 谐音 only the red mark for a run in the word's tones, 近音 only ever the note, 同音 only the
# note and only for a run in the word's tones.
HOMOPHONE_TIERS = {"谐音": "ExactOnly", "近音": "NearOnly", "同音": "SameTonesNote"}
VERDICTS = ("吉", "半吉", "凶")
GENDERS = ("女", "男", "中")
NUMERALS = "一二三四五六七八九十"
# A meaning a tooltip line or a table cell holds without wrapping.
MAX_GLOSS_LENGTH = 12
BLOCK_BITS = 8
BLOCK_SIZE = 1 << BLOCK_BITS
CODE_POINT_LIMIT = 0x40000
TONELESS_BITS = 10
TONE_BITS = 3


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


# Strokes of the 214 Kangxi radicals by number: the count the dictionary gives each radical,
# which for 廴 (3), 瓦 (5), 禸 (5), 鬼 (10), 鼎 (13) and 龜 (16) differs from today's count of the
# radical's own character.
RADICAL_STROKE_RANGES = ((1, 6, 1), (7, 29, 2), (30, 60, 3), (61, 94, 4), (95, 117, 5),
                         (118, 146, 6), (147, 166, 7), (167, 175, 8), (176, 186, 9),
                         (187, 194, 10), (195, 200, 11), (201, 204, 12), (205, 208, 13),
                         (209, 210, 14), (211, 211, 15), (212, 213, 16), (214, 214, 17))
RADICAL_STROKES = {number: strokes for first, last, strokes in RADICAL_STROKE_RANGES
                   for number in range(first, last + 1)}
# Fewer counts than this means the Unihan files are not the ones the tables were made for.
LEAST_STROKE_COUNTS = 8000
STROKE_BITS = 6  # the rest of the byte holds the character's level in the standard table
STANDARD_TABLE_LEVELS = ((1, 3500), (2, 6500), (3, 8105))
# The files here whose lines start with characters a name is written with.
NAME_FILES = ("glosses.txt", "namecharacters.txt", "surnames.txt")


def standard_strokes(total_strokes):
    """{code point: strokes} as the character is written today in the mainland, from kTotalStrokes.

    kTotalStrokes holds one count, or two where the mainland and Taiwan write the character with a
    different number of strokes. UAX #38 gives the first of two as the count for zh-Hans (China)
    and the second for zh-Hant (Taiwan): 范 is "8 9" (艹 three strokes in the mainland, four in
    Taiwan), 骨 "9 10". A child in the mainland learns the first, so that is the one taken; a
    single value stands for both.
    """
    counts = {cp: int(value.split()[0]) for cp, value in total_strokes.items()
              if cp < CODE_POINT_LIMIT}
    if max(counts.values(), default=0) >= 1 << 8:
        raise DataError("a kTotalStrokes count does not fit in a byte")
    return counts


def check_name_strokes(paths, counts):
    """Stops on a character of a name, in the data files here or in a NAME_LIST, without today's
    stroke count: a name limited by its strokes would be taken as having none."""
    for path in paths:
        for where, fields in data_lines(path, None):
            for character in fields[0]:
                if ord(character) not in counts:
                    raise DataError(f"{where}: Unihan gives no stroke count (kTotalStrokes) for "
                                    f"{character}")


def required(fields, path):
    """The fields of one Unihan file, each of which must have values."""
    for name, values in fields.items():
        if not values:
            raise DataError(f"{path}: no {name} values; the tables need a Unihan with {name}")
    return fields


def standard_table(other_mappings):
    """{code point: level} of the 8,105 characters of 通用规范汉字表 (2013), from kTGH."""
    levels = {}
    for cp, value in other_mappings["kTGH"].items():
        number = int(value.split()[0].split(":")[1])
        levels[cp] = next(level for level, last in STANDARD_TABLE_LEVELS if number <= last)
    if len(levels) != STANDARD_TABLE_LEVELS[-1][1]:
        raise DataError(f"kTGH lists {len(levels)} characters, not the table's "
                        f"{STANDARD_TABLE_LEVELS[-1][1]}")
    return levels


def standard_forms(variants, levels):
    """{character outside the table: the table's character it stands for}: 陳 → 陈.

    A traditional form names its simplified form (kSimplifiedVariant); a variant written
    otherwise, the same character (kZVariant). Where several table characters are named, the
    first is the usual one (鍾 → 钟, 線 → 线).
    """
    forms = {}
    for field in ("kSimplifiedVariant", "kZVariant"):
        for cp, value in variants[field].items():
            if cp in levels or cp in forms:
                continue
            inside = [int(code[2:].split("<")[0], 16) for code in value.split()]
            inside = [form for form in inside if form in levels]
            if inside:
                forms[cp] = inside[0]
    return forms


class Strokes:
    """Kangxi stroke counts (see characterdata.h) and the cross-check of each against Unihan."""

    def __init__(self, unicode_dir, variants, big_five, levels, corrections, counted_forms):
        self.radical_strokes = required(
            unihan_fields(unicode_dir / "Unihan_RadicalStrokeCounts.txt.bz2", ["kRSKangXi"]),
            "Unihan_RadicalStrokeCounts")["kRSKangXi"]
        self.total_strokes = required(
            unihan_fields(unicode_dir / "Unihan_IRGSources.txt.bz2", ["kTotalStrokes"]),
            "Unihan_IRGSources")["kTotalStrokes"]
        frequency = required(unihan_fields(unicode_dir / "Unihan_DictionaryLikeData.txt.bz2",
                                           ["kFrequency"]),
                             "Unihan_DictionaryLikeData")["kFrequency"]

        self.radical_ideograph = {}
        with open(unicode_dir / "CJKRadicals.txt", encoding="utf-8") as lines:
            for line in lines:
                if line.startswith("#") or not line.strip():
                    continue
                number, _, ideograph = (part.strip() for part in line.split(";"))
                if not number.endswith("'"):  # the simplified radicals count as their full form
                    self.radical_ideograph[int(number)] = int(ideograph, 16)
        if sorted(self.radical_ideograph) != sorted(RADICAL_STROKES):
            raise DataError("CJKRadicals.txt does not list the 214 Kangxi radicals")

        # Unihan lists a character's traditional forms in code point order, the character itself
        # among them where it is also written in traditional text: 静 "静靜" and 秋 "秋鞦" look
        # alike, but 静 is written 靜 while 秋 stays 秋 (鞦 is only the swing). The traditional
        # character set (Big5) and traditional-text frequency tell them apart.
        least_frequent = 6

        def traditional_form(cp, forms):
            candidates = [form for form in forms if form in big_five] or forms
            best = min(int(frequency.get(form, least_frequent)) for form in candidates)
            candidates = [f for f in candidates
                          if int(frequency.get(f, least_frequent)) == best]
            return cp if cp in candidates else candidates[0]

        # The characters a name is written with: those of the standard table, and every
        # traditional form of them, which a parent may type or which the count is taken from.
        self.traditional_forms = {}
        self.form_of = {}
        for cp in levels:
            value = variants["kTraditionalVariant"].get(cp)
            forms = [int(code[2:], 16) for code in value.split()] if value else [cp]
            self.traditional_forms[cp] = forms
            self.form_of[cp] = traditional_form(cp, forms)
        for forms in list(self.traditional_forms.values()):
            for form in forms:
                self.form_of.setdefault(form, form)
        # Where names write a character in another form than the rule picks (征 is a character of
        # its own, not 徵; 勋 is 勳 in the Kangxi dictionary, where 勛 is a variant), the form
        # is given in data/kangxiforms.txt. A form Unihan does not list among the traditional
        # ones must be a variant of one of them.
        for where, character, form in counted_forms:
            cp, own = ord(character), ord(form)
            if cp not in levels:
                raise DataError(f"{where}: {character} is not in the 通用规范汉字表")
            known = set(self.traditional_forms[cp]) | {cp}
            for listed in list(known):
                for field in ("kSemanticVariant", "kZVariant"):
                    value = variants[field].get(listed, "")
                    known.update(int(code[2:].split("<")[0], 16) for code in value.split())
            if own not in known:
                raise DataError(f"{where}: Unihan gives {form} as no form of {character}")
            if self.form_of[cp] == own:
                raise DataError(f"{where}: {character} counts as {form} already; the line "
                                "settles nothing")
            self.form_of[cp] = own
            self.form_of.setdefault(own, own)

        self.corrections = corrections
        self.disagreements = []
        written_forms = set(self.form_of.values())
        for forms in self.traditional_forms.values():
            written_forms.update(forms)
        self.form_counts = {form: self.count(form) for form in sorted(written_forms)}
        self.counts = {cp: self.form_counts[form] for cp, form in self.form_of.items()
                       if self.form_counts[form] > 0}
        if max(self.counts.values(), default=0) >= 1 << STROKE_BITS:
            raise DataError(f"a Kangxi stroke count does not fit in {STROKE_BITS} bits")
        for value, numeral in enumerate(NUMERALS, start=1):
            self.counts[ord(numeral)] = value
        if len(self.counts) < LEAST_STROKE_COUNTS:
            raise DataError(f"only {len(self.counts)} Kangxi stroke counts; the Unihan files "
                            "lack the radical and stroke data these tables need")
        for where, character, count in corrections.values():
            if ord(character) not in self.form_counts:
                raise DataError(f"{where}: {character} is no form a count is taken from")

    def count_as_written(self, cp):
        """The count of this very form, not of the form the character is usually counted as."""
        return self.form_counts.get(cp, 0)

    def total(self, cp):
        # Where the simplified and traditional counts differ the traditional one stands last.
        value = self.total_strokes.get(cp)
        return int(value.split()[-1]) if value else 0

    def is_radical(self, form):
        return form in self.radical_ideograph.values()

    def dictionary_count(self, form):
        """The count from the form's Kangxi radical and residual strokes; 0 when unknown."""
        value = self.radical_strokes.get(form)
        if not value:
            return 0
        radical, residual = value.split()[0].split(".")
        radical = int(radical.rstrip("'"))
        residual = int(residual)
        if residual > 0:
            return RADICAL_STROKES[radical] + residual
        # The radical's own character counts as the radical; a shorter form of it (王 beside
        # 玉) as it is written.
        if residual == 0 and self.radical_ideograph[radical] == form:
            return RADICAL_STROKES[radical]
        return self.total(form)

    def count(self, form):
        computed = self.dictionary_count(form)
        written = self.total(form)
        correction = self.corrections.get(form)
        # Today's count of the same form, with the radical written shorter than in full (氵 for
        # 水, 艹 for 艸) or its parts counted the old way (廴 3, 艹 4), is never more than the
        # dictionary's: where it is, the dictionary's residual is in doubt.
        # A radical's own character counts as the dictionary counts the radical (龜 16).
        if computed and written and computed < written and not self.is_radical(form):
            if correction is None:
                self.disagreements.append((form, computed, written))
        elif correction is not None and correction[2] == computed:
            raise DataError(f"{correction[0]}: {correction[1]} is {computed} already; the line "
                            "settles nothing")
        return correction[2] if correction else computed


def read_corrections(path):
    """{code point: (where, character, count)} of data/strokecorrections.txt."""
    corrections = {}
    seen = set()
    for where, (character, count, _reason) in data_lines(path, 3):
        if len(character) != 1 or not count.isdigit() or not 0 < int(count) < 1 << STROKE_BITS:
            raise DataError(f"{where}: a character and a stroke count expected")
        unique(where, character, seen, "character")
        corrections[ord(character)] = (where, character, int(count))
    return corrections


def read_counted_forms(path):
    """[(where, character, form)] of data/kangxiforms.txt, each character once."""
    rows = []
    seen = set()
    for where, (character, form, _reason) in data_lines(path, 3):
        if len(character) != 1 or len(form) != 1:
            raise DataError(f"{where}: a character and the one form it counts as expected")
        unique(where, character, seen, "character")
        rows.append((where, character, form))
    return rows


def data_lines(path, field_count):
    """(line number, fields) of a data file, comments and blank lines left out.

    `field_count` is the number of fields of a line, a tuple of the numbers allowed, or None for
    any number (a file another reader checks, of which only the first field is wanted).
    """
    allowed = field_count if isinstance(field_count, tuple) else (field_count,)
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
            if field_count is not None and len(fields) not in allowed:
                raise DataError(f"{where}: {' or '.join(map(str, allowed))} TAB-separated "
                                f"fields expected, found {len(fields)}")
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


TONE_MARKS = {"\u0304": 1, "\u0301": 2, "\u030c": 3, "\u0300": 4}


def tone(syllable):
    """1 to 4, or 0 for the neutral tone (no mark)."""
    for ch in unicodedata.normalize("NFD", syllable):
        if ch in TONE_MARKS:
            return TONE_MARKS[ch]
    return 0


def read_data(data_dir, readings, any_source_readings, toned_known, toneless_known, strokes):
    def han(where, text, lengths):
        if len(text) not in lengths or any(ord(ch) not in readings for ch in text):
            raise DataError(f"{where}: {text!r} must be {'/'.join(map(str, lengths))} "
                            "Han characters with a reading")

    surnames = []
    seen = set()
    for where, fields in data_lines(data_dir / "surnames.txt", (2, 3)):
        surname, pinyin = fields[:2]
        han(where, surname, (1, 2))
        unique(where, surname, seen, "surname")
        syllables = toned_syllables(where, pinyin, toned_known, len(surname))
        # A surname may keep a reading only a later source lists (宰父 zǎi fǔ), but never one no
        # source gives its character: that would be a typing slip.
        for character, syllable in zip(surname, syllables):
            if syllable not in any_source_readings[ord(character)]:
                raise DataError(f"{where}: Unihan does not read {character} as {syllable}")
        # The surname's own form, where it is not the usual traditional form of its characters.
        form = fields[2] if len(fields) == 3 else None
        if form is not None and len(form) != len(surname):
            raise DataError(f"{where}: one form per character expected")
        counts = []
        for at, character in enumerate(surname):
            if form is None:
                counts.append(strokes.counts.get(ord(character), 0))
                continue
            own = ord(form[at])
            if own != ord(character) and \
                    own not in strokes.traditional_forms.get(ord(character), ()):
                raise DataError(f"{where}: {form[at]} is not a traditional form of {character}")
            counts.append(strokes.count_as_written(own))
        if not all(counts):
            raise DataError(f"{where}: no Kangxi stroke count for {form or surname}")
        if form is not None and counts == [strokes.counts.get(ord(c), 0) for c in surname]:
            raise DataError(f"{where}: {form} counts as {surname} does already")
        surnames.append((surname, syllables, counts))

    glosses = []
    seen = set()
    # The pool characters' gender is read by the classics' tables (src/classics); here it only
    # has to be one of the three.
    for where, (character, gender, gloss) in data_lines(data_dir / "glosses.txt", 3):
        han(where, character, (1,))
        unique(where, character, seen, "character")
        if gender not in GENDERS:
            raise DataError(f"{where}: gender {gender!r} is none of {' '.join(GENDERS)}")
        if len(gloss) > MAX_GLOSS_LENGTH:
            raise DataError(f"{where}: the meaning is longer than {MAX_GLOSS_LENGTH} characters")
        glosses.append((character, gloss))
    # The characters of the classics that suit a name have their meanings beside the pools'; the
    # list's gender is for the classics' tables (src/classics), its other checks are theirs too.
    for where, (character, gender, gloss) in data_lines(data_dir / "namecharacters.txt", 3):
        han(where, character, (1,))
        if character in seen:
            raise DataError(f"{where}: {character} has its meaning in glosses.txt already")
        unique(where, character, seen, "character")
        if gender not in GENDERS:
            raise DataError(f"{where}: gender {gender!r} is none of {' '.join(GENDERS)}")
        if len(gloss) > MAX_GLOSS_LENGTH:
            raise DataError(f"{where}: the meaning is longer than {MAX_GLOSS_LENGTH} characters")
        glosses.append((character, gloss))
    name_characters = seen

    name_readings = []
    seen = set()
    for where, (character, pinyin) in data_lines(data_dir / "namereadings.txt", 2):
        han(where, character, (1,))
        unique(where, character, seen, "character")
        if character not in name_characters:
            raise DataError(f"{where}: {character} is in neither glosses.txt nor "
                            "namecharacters.txt; only a name's characters have name readings")
        syllables = toned_syllables(where, pinyin, toned_known)
        if len(set(syllables)) != len(syllables):
            raise DataError(f"{where}: a reading listed twice")
        for syllable in syllables:
            if syllable not in any_source_readings[ord(character)]:
                raise DataError(f"{where}: Unihan does not read {character} as {syllable}")
        # A line that shows what would be shown without it is a slip: it hides no choice.
        if syllables == readings[ord(character)][:1]:
            raise DataError(f"{where}: {character} shows {syllables[0]} already; the line "
                            "settles nothing")
        name_readings.append((character, syllables))

    homophones = []
    seen = set()
    for where, fields in data_lines(data_dir / "homophones.txt", (3, 4)):
        word, pinyin, category = fields[:3]
        # A fourth field keeps the word to less than both tiers (see HOMOPHONE_TIERS).
        only = fields[3] if len(fields) == 4 else None
        if only is not None and only not in HOMOPHONE_TIERS:
            raise DataError(f"{where}: tier {only!r} is none of {' '.join(HOMOPHONE_TIERS)}")
        han(where, word, (2, 3))
        unique(where, word, seen, "word")
        syllables = pinyin.split(" ")
        if len(syllables) != len(word):
            raise DataError(f"{where}: one syllable per character expected")
        for syllable in syllables:
            # The neutral tone has no mark, and Unihan rarely lists a character's neutral form.
            if toneless(syllable) not in toneless_known or \
                    (tone(syllable) and syllable not in toned_known):
                raise DataError(f"{where}: {syllable!r} is not a pinyin syllable Unihan uses "
                                "(tone marks, or none for the neutral tone)")
        if category not in HOMOPHONE_CATEGORIES:
            raise DataError(f"{where}: category {category!r} is none of "
                            f"{' '.join(HOMOPHONE_CATEGORIES)}")
        homophones.append((word, [toneless(s) for s in syllables], [tone(s) for s in syllables],
                           pinyin, category, only))

    ordinary = set()
    for where, (word,) in data_lines(data_dir / "ordinarynames.txt", 1):
        if word not in seen:
            raise DataError(f"{where}: {word} is not a word of homophones.txt")
        unique(where, word, ordinary, "word")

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
    if not any(len(surname) == 1 for surname, _, _ in surnames) or \
            not any(len(surname) == 2 for surname, _, _ in surnames):
        raise DataError(f"{data_dir / 'surnames.txt'}: single and compound surnames expected")
    return surnames, name_readings, glosses, homophones, ordinary, numbers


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


def generate(unicode_dir, data_dir, name_lists=()):
    """The tables as C++ source, and the stroke cross-check's unsettled disagreements."""
    readings_fields = required(unihan_fields(unicode_dir / "Unihan_Readings.txt.bz2",
                                             READING_SOURCES), "Unihan_Readings")
    readings = character_readings(readings_fields)
    # Each file is read once: unpacking them is most of the generator's time.
    other_mappings = required(unihan_fields(unicode_dir / "Unihan_OtherMappings.txt.bz2",
                                            ["kTGH", "kBigFive"]), "Unihan_OtherMappings")
    variants = required(unihan_fields(unicode_dir / "Unihan_Variants.txt.bz2",
                                      ["kTraditionalVariant", "kSimplifiedVariant", "kZVariant",
                                       "kSemanticVariant"]),
                        "Unihan_Variants")
    levels = standard_table(other_mappings)
    forms = standard_forms(variants, levels)
    strokes = Strokes(unicode_dir, variants, other_mappings["kBigFive"], levels,
                      read_corrections(data_dir / "strokecorrections.txt"),
                      read_counted_forms(data_dir / "kangxiforms.txt"))

    any_source_readings = every_reading(readings_fields)
    toned_known = sorted({syllable for rs in any_source_readings.values() for syllable in rs})
    toneless_known = sorted({toneless(syllable) for syllable in toned_known})
    surnames, name_readings, glosses, homophones, ordinary, numbers = read_data(
        data_dir, readings, any_source_readings, set(toned_known), set(toneless_known), strokes)
    standard = standard_strokes(strokes.total_strokes)
    check_name_strokes([data_dir / name for name in NAME_FILES] + [Path(p) for p in name_lists],
                       standard)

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
    code_points = sorted(set(readings) | set(strokes.counts) | set(levels) | set(standard))
    code_points = [cp for cp in code_points if cp < CODE_POINT_LIMIT]
    block_of = {}

    def empty_block():
        return [0] * BLOCK_SIZE, [0] * BLOCK_SIZE, [0] * BLOCK_SIZE, [0] * BLOCK_SIZE

    blocks = [empty_block()]
    for cp in code_points:
        high = cp >> BLOCK_BITS
        if high not in block_of:
            block_of[high] = len(blocks)
            blocks.append(empty_block())
        all_ids, shown_ids, stroke_counts, standard_counts = blocks[block_of[high]]
        low = cp & (BLOCK_SIZE - 1)
        if cp in readings:
            all_ids[low] = list_id(readings[cp])
            shown_ids[low] = list_id(shown[cp])
        stroke_counts[low] = strokes.counts.get(cp, 0) | levels.get(cp, 0) << STROKE_BITS
        standard_counts[low] = standard.get(cp, 0)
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
    emit("const std::uint8_t toneOfToned[] = {0,")
    emit(numbers_list(tone(s) for s in toned_known) + "};")
    emit(f"const std::size_t tonedSyllableCount = {len(toned_known) + 1};")
    emit(f"const std::size_t tonelessSyllableCount = {len(toneless_known) + 1};\n")

    emit("const std::uint16_t readingLists[] = {")
    emit(numbers_list(lists) + "};\n")

    index = [block_of.get(high, 0) for high in range(CODE_POINT_LIMIT >> BLOCK_BITS)]
    emit("const std::uint16_t blockIndex[] = {")
    emit(numbers_list(index) + "};")
    for member, name in ((0, "allReadingBlocks"), (1, "shownReadingBlocks"),
                         (2, "strokeBlocks"), (3, "standardStrokeBlocks")):
        kind = "std::uint8_t" if member >= 2 else "std::uint16_t"
        emit(f"const {kind} {name}[][blockSize] = {{")
        emit(",\n".join("{" + numbers_list(block[member], 32) + "}" for block in blocks) + "};")
    emit("")

    standard_rows = sorted(forms.items())
    emit("const StandardForm standardFormTable[] = {")
    emit(numbers_list((f"{{{v}, {s}}}" for v, s in standard_rows), 8) + "};")
    emit("const std::span<const StandardForm> standardForms(standardFormTable);\n")

    singles = sorted((ord(s), toned_id[p[0]], c[0]) for s, p, c in surnames if len(s) == 1)
    compounds = sorted((ord(s[0]), ord(s[1]), toned_id[p[0]], toned_id[p[1]], c[0], c[1])
                       for s, p, c in surnames if len(s) == 2)
    emit("const SingleSurname singleSurnameTable[] = {")
    emit(numbers_list((f"{{{c}, {p}, {n}}}" for c, p, n in singles), 6) + "};")
    emit("const CompoundSurname compoundSurnameTable[] = {")
    emit(numbers_list((f"{{{a}, {b}, {{{pa}, {pb}}}, {{{na}, {nb}}}}}"
                       for a, b, pa, pb, na, nb in compounds), 3) + "};")
    emit("const std::span<const SingleSurname> singleSurnames(singleSurnameTable);")
    emit("const std::span<const CompoundSurname> compoundSurnames(compoundSurnameTable);\n")

    gloss_rows = sorted((ord(c), pool.add(g)) for c, g in glosses)
    emit("const Gloss glossTable[] = {")
    emit(numbers_list((f"{{{c}, {{{s}, {n}}}}}" for c, (s, n) in gloss_rows), 6) + "};")
    emit("const std::span<const Gloss> glosses(glossTable);\n")

    def homophone_key(toneless_syllables):
        key = 0
        for position, syllable in enumerate(toneless_syllables):
            key |= toneless_id[syllable] << (TONELESS_BITS * position)
        return key

    homophone_rows = []
    for word, syllables, tones, pinyin, category, only in homophones:
        packed_tones = 0
        for position, syllable_tone in enumerate(tones):
            packed_tones |= syllable_tone << (TONE_BITS * position)
        tier = "HomophoneReach::" + HOMOPHONE_TIERS.get(only, "BothTiers")
        refs = (pool.add(word), pool.add(pinyin), pool.add(category))
        ordinary_name = "true" if word in ordinary else "false"
        key = homophone_key(syllables)
        homophone_rows.append((key, *refs, packed_tones, ordinary_name, tier, "false"))
        # A name is looked up under the readings it shows, and a word written with its own
        # characters may show others than it is said with (秦桧 shows qín guì, 地狱 de yù): it is
        # found under those as well, for a run written with the word itself only.
        written_keys = {homophone_key(toneless(s) for s in combination)
                        for combination in itertools.product(*(shown.get(ord(ch), ())
                                                               for ch in word))}
        for written_key in sorted(written_keys - {key}):
            homophone_rows.append((written_key, *refs, packed_tones, ordinary_name, tier, "true"))
    homophone_rows.sort()
    emit("const Homophone homophoneTable[] = {")
    emit(numbers_list((f"{{{k}, {{{w[0]}, {w[1]}}}, {{{p[0]}, {p[1]}}}, {{{c[0]}, {c[1]}}}, "
                       f"{t}, {o}, {r}, {x}}}" for k, w, p, c, t, o, r, x in homophone_rows), 2)
         + "};")
    emit("const std::span<const Homophone> homophones(homophoneTable);\n")

    emit("const NumberVerdict numberVerdicts[81] = {")
    emit(numbers_list((f"{{{numbers[n][0]}, {{{pool.add(numbers[n][1])[0]}, "
                       f"{pool.add(numbers[n][1])[1]}}}}}" for n in range(1, 82)), 6) + "};\n")

    emit("const char16_t textPool[] = {")
    emit(numbers_list(pool.units or [0], 20) + "};\n")
    emit("} // namespace InsightTables")
    return "\n".join(out) + "\n", strokes.disagreements


def disagreement_lines(disagreements):
    return [f"generate_chardata.py: {chr(form)} U+{form:04X}: Kangxi count {computed} is less "
            f"than today's {written}; settle it in data/strokecorrections.txt"
            for form, computed, written in disagreements]


def main(argv):
    arguments = argv[1:]
    check_only = arguments[:1] == ["--check-strokes"]
    if check_only:
        arguments = arguments[1:]
    well_formed = len(arguments) == 2 if check_only else len(arguments) >= 3
    if not well_formed:
        print(__doc__, file=sys.stderr)
        return 2
    unicode_dir, data_dir = Path(arguments[0]), Path(arguments[1])
    try:
        text, disagreements = generate(unicode_dir, data_dir, arguments[3:])
    except DataError as error:
        print(f"generate_chardata.py: {error}", file=sys.stderr)
        return 1
    for line in disagreement_lines(disagreements):
        print(line, file=sys.stderr)
    if check_only:
        return 1 if disagreements else 0
    Path(arguments[2]).write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
