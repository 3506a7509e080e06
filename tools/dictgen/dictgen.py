#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the game's English-Czech dictionary data set (the Dictionary folder).

Sources, all read from their Debian packages:
  * dict-freedict-eng-ces  English-Czech word pairs (dictd format)
  * wordnet-base           English definitions and the exception lists
                           (irregular plurals, comparatives and verb forms)
  * espeak-ng              pronunciations (British voice, through the
                           library) and the recordings of the game's words
                           (American voice, through the command-line program)

and the hand-checked entries of the game's own vocabulary in
world/Dictionary/curated.txt, which win over the generated ones.

Output (OUTDIR is the Dictionary folder itself):
  Eng/<letter>.dat   7-line records: headword, grammar note, Czech
                     translation, definition, picture, sound field, separator
  Cze/<letter>.dat   4-line records: Czech headword, English word, sound
                     field, separator
  irreg.dat          base,+form,+form ... (nouns, adjectives, adverbs)
  irregverbs.dat     the same for verbs
  SndBank/*.am.wav   recordings of the curated words
  PicBank/*          the curated pictures, copied

All text files are Windows-1250 with CR LF line ends.  File names are the
letter in lower case, in UTF-8 (the file system's encoding), so "č.dat".
Only the standard library is used.
"""

import argparse
import concurrent.futures
import ctypes
import ctypes.util
import gzip
import hashlib
import os
import re
import shutil
import subprocess
import sys
import time
import unicodedata

FREEDICT_DIR = "/usr/share/dictd"
WORDNET_DIR = "/usr/share/wordnet"

# Longest Czech translation line before the remaining translations move into
# the definition ("také: ..."): the dictionary screen shows it on one line.
TRANSLATION_LINE_LIMIT = 44
# A Czech headword keeps at most this many English words (the screen offers
# nine matches).
CZECH_MATCH_LIMIT = 9

POS_NAMES = {"n": "n", "v": "v", "adj": "adj", "adv": "adv", "pl": "n pl",
             "pron": "pron", "interj": "interj", "num": "num", "prep": "prep",
             "conj": "conj"}
# Vulgar Czech words that a dictionary for young learners leaves out, with
# the English pairs that lead to them (FreeDict has a few).
VULGAR = re.compile(r"^(šoustat|šukat|mrdat|prcat|kurva|prdel|hovno|čurák|kokot|píča|"
                    r"zkurvysyn|srát|sračka|chcát|jebat|vyjebat)", re.IGNORECASE)

WORDNET_POS = {"n": "noun", "v": "verb", "adj": "adj", "adv": "adv", "pl": "noun"}


def log(msg):
    print("dictgen: " + msg, file=sys.stderr, flush=True)


def clean_line(text):
    """One line of a record: no line breaks or tabs, single spaces."""
    return re.sub(r"[\s]+", " ", text).strip()


# --------------------------------------------------------------------------
# FreeDict English-Czech

B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
B64_VALUE = {c: i for i, c in enumerate(B64)}


def b64_number(text):
    value = 0
    for c in text:
        value = value * 64 + B64_VALUE[c]
    return value


def read_freedict(folder):
    """Yields (headword, pos, translation) for every entry."""
    index_path = os.path.join(folder, "freedict-eng-ces.index")
    dict_path = os.path.join(folder, "freedict-eng-ces.dict.dz")
    data = gzip.open(dict_path).read()
    with open(index_path, encoding="utf-8") as index:
        for line in index:
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 3 or parts[0].startswith("00database") or not parts[0].strip():
                continue
            start, length = b64_number(parts[1]), b64_number(parts[2])
            text = unicodedata.normalize("NFC", data[start:start + length].decode("utf-8", "replace"))
            lines = [l.strip() for l in text.split("\n")]
            lines = [l for l in lines if l]
            if len(lines) < 2:
                continue
            head = lines[0]
            m = re.match(r"^(.*?)\s*<([a-z]+)>\s*$", head)
            pos = ""
            if m:
                head, pos = m.group(1), m.group(2)
                if pos not in POS_NAMES:
                    pos = ""
            head = clean_line(head)
            translation_parts = []
            note = ""
            for l in lines[1:]:
                if l.startswith("Note:"):
                    n = l[5:].strip()
                    if "/" not in n:  # "run/ran/run" repeats the irregular forms
                        note = n
                else:
                    translation_parts.append(l)
            translation = clean_line(" ".join(translation_parts))
            translation = clean_line(re.sub(r"\[[^\]]*\]", " ", translation))
            if not translation or not head:
                continue
            # "tabulka, přehled" is two translations; commas inside
            # parentheses stay.
            pieces, depth, current = [], 0, ""
            for ch in translation:
                depth += (ch == "(") - (ch == ")")
                if ch in ",;" and depth <= 0:
                    pieces.append(current)
                    current = ""
                else:
                    current += ch
            pieces.append(current)
            for piece in pieces:
                piece = clean_line(piece)
                if piece and not VULGAR.match(piece):
                    yield head, pos, piece + (" (" + note + ")" if note else "")


def read_czech_english(folder):
    """FreeDict's small Czech-English dictionary: Czech word (lower case) ->
    its English translations in order.  Its few hundred entries are basic
    words with their everyday translation first; empty when it is not
    installed."""
    index_path = os.path.join(folder, "freedict-ces-eng.index")
    dict_path = os.path.join(folder, "freedict-ces-eng.dict.dz")
    result = {}
    if not (os.path.exists(index_path) and os.path.exists(dict_path)):
        return result
    data = gzip.open(dict_path).read()
    with open(index_path, encoding="utf-8") as index:
        for line in index:
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 3 or parts[0].startswith("00database"):
                continue
            start, length = b64_number(parts[1]), b64_number(parts[2])
            text = unicodedata.normalize("NFC", data[start:start + length].decode("utf-8", "replace"))
            lines = [l.strip() for l in text.split("\n") if l.strip()]
            if len(lines) < 2:
                continue
            head = clean_line(re.sub(r"/[^/]*/", " ", lines[0])).lower()
            english = []
            for l in lines[1:]:
                for piece in re.split(r"[,;]", re.sub(r"\([^)]*\)", " ", l)):
                    piece = clean_line(piece).lower()
                    if piece and piece not in english:
                        english.append(piece)
            if head and english:
                result.setdefault(head, []).extend(e for e in english
                                                   if e not in result.get(head, []))
    return result


def everyday_rank(czech_english, czech, english):
    """0 when the small Czech-English dictionary gives the English word for
    the Czech one, else 1.  (Its translations are in alphabetical order, so
    their place says nothing.)"""
    listed = czech_english.get(translation_key(czech), [])
    return 0 if english.lower() in listed else 1


# --------------------------------------------------------------------------
# WordNet

class WordNet:
    def __init__(self, folder):
        self.folder = folder
        self.index = {}      # (lemma, pos) -> (tagsense count, [offsets])
        self.data = {}
        for pos in ("noun", "verb", "adj", "adv"):
            self.data[pos] = open(os.path.join(folder, "data." + pos), "rb")
            with open(os.path.join(folder, "index." + pos), encoding="latin-1") as f:
                for line in f:
                    if line.startswith(" "):
                        continue
                    fields = line.split()
                    lemma = fields[0]
                    synset_count = int(fields[2])
                    pointer_count = int(fields[3])
                    tagsense = int(fields[5 + pointer_count])
                    offsets = fields[6 + pointer_count:6 + pointer_count + synset_count]
                    self.index[(lemma, pos)] = (tagsense, [int(o) for o in offsets])
        self.exceptions = {}
        for pos in ("noun", "verb", "adj", "adv"):
            groups = []
            with open(os.path.join(folder, pos + ".exc"), encoding="latin-1") as f:
                for line in f:
                    fields = line.split()
                    if len(fields) >= 2:
                        groups.append((fields[0].replace("_", " "),
                                       [b.replace("_", " ") for b in fields[1:]]))
            self.exceptions[pos] = groups
        # How often each word was seen in each class in WordNet's tagged
        # texts: the sum of the tag counts of its senses (cntlist.rev,
        # "lemma%class:..." sense keys; class 5, the adjective satellites,
        # counts as an adjective).
        self.tag_counts = {}
        class_names = {"1": "noun", "2": "verb", "3": "adj", "4": "adv", "5": "adj"}
        counts_path = os.path.join(folder, "cntlist.rev")
        if os.path.exists(counts_path):
            with open(counts_path, encoding="latin-1") as f:
                for line in f:
                    fields = line.split()
                    if len(fields) != 3 or "%" not in fields[0]:
                        continue
                    lemma, rest = fields[0].split("%", 1)
                    pos = class_names.get(rest[:1])
                    if pos:
                        key = (lemma, pos)
                        self.tag_counts[key] = self.tag_counts.get(key, 0) + int(fields[2])

    @staticmethod
    def key(word):
        return word.lower().replace(" ", "_")

    def frequency(self, word, pos):
        """How often the word was seen in the class: -1 when WordNet does not
        have it there, else the tag count of its senses."""
        key = (self.key(word), pos)
        if key not in self.index:
            return -1
        return self.tag_counts.get(key, 0)

    def has(self, word, pos):
        return (self.key(word), pos) in self.index

    def gloss(self, word, pos):
        """The first sense's definition with its first short example."""
        entry = self.index.get((self.key(word), pos))
        if not entry or not entry[1]:
            return ""
        f = self.data[pos]
        f.seek(entry[1][0])
        line = f.readline().decode("latin-1")
        if "|" not in line:
            return ""
        gloss = line.split("|", 1)[1].strip()
        parts = [p.strip() for p in gloss.split(";")]
        definition = parts[0]
        examples = [p for p in parts[1:] if p.startswith('"')]
        text = definition
        if examples and len(examples[0]) <= 70:
            text += "; " + examples[0]
        return clean_line(text)


# --------------------------------------------------------------------------
# Pronunciation: espeak-ng's British voice, IPA converted into the codes the
# dictionary screen draws.

class Espeak:
    def __init__(self):
        name = ctypes.util.find_library("espeak-ng") or "libespeak-ng.so.1"
        self.lib = ctypes.CDLL(name)
        if self.lib.espeak_Initialize(2, 0, None, 0) <= 0:
            raise RuntimeError("espeak-ng could not be initialised")
        if self.lib.espeak_SetVoiceByName(b"gmw/en") != 0:
            raise RuntimeError("espeak-ng has no British English voice")
        f = self.lib.espeak_TextToPhonemes
        f.restype = ctypes.c_char_p
        f.argtypes = [ctypes.POINTER(ctypes.c_char_p), ctypes.c_int, ctypes.c_int]
        self.f = f

    def ipa(self, text):
        p = ctypes.c_char_p(text.encode("utf-8"))
        out = []
        while p.value:
            r = self.f(ctypes.byref(p), 1, 0x02)  # UTF-8 text, IPA output
            if r:
                out.append(r.decode("utf-8", "replace").strip())
        return " ".join(o for o in out if o)


# IPA symbols, longest first, and the transcription code each becomes.
IPA_CODES = [
    ("aɪə", "ai."), ("aʊə", "au."),
    ("tʃ", "č"), ("dʒ", "dzh"), ("aɪ", "ai"), ("aʊ", "au"), ("eɪ", "ei"), ("ɔɪ", "oi"),
    ("əʊ", "ou"), ("oʊ", "ou"), ("ɪə", "i."), ("iə", "i."), ("eə", "e."), ("ɛə", "e."),
    ("ʊə", "u."), ("ɑː", "a:"), ("iː", "i:"), ("uː", "u:"), ("ɔː", "o:"), ("ɜː", "3:"),
    ("ɑ", "a:"), ("ɜ", "3:"), ("ɔ", "o:"), ("æ", "ae"), ("a", "ae"), ("ʌ", "A"),
    ("ɛ", "e"), ("e", "e"), ("ə", "."), ("ɐ", "."), ("ɚ", "."), ("ᵻ", "i"), ("ɪ", "i"),
    ("i", "i"), ("ɒ", "o"), ("o", "0"), ("ʊ", "u"), ("u", "u:"), ("ʃ", "sh"),
    ("ʒ", "zh"), ("θ", "th"), ("ð", "dh"), ("ŋ", "ng"), ("ɹ", "r"), ("r", "r"),
    ("ɾ", "t"), ("ʔ", "t"), ("ɡ", "g"), ("g", "g"), ("ɫ", "l"), ("x", "k"),
    ("b", "b"), ("d", "d"), ("f", "f"), ("h", "h"), ("j", "j"), ("k", "k"), ("l", "l"),
    ("m", "m"), ("n", "n"), ("p", "p"), ("s", "s"), ("t", "t"), ("v", "v"), ("w", "w"),
    ("z", "z"), ("ˈ", "'"), ("ˌ", ""), (" ", " "), ("ː", ":"),
]
VOWEL_START = set("aɪʊeɛəɐɚɜɑɒɔæʌiouᵻ")
# Consonant clusters that may begin an English syllable: the stress mark is
# moved in front of them.
ONSETS = {
    "pl", "pr", "bl", "br", "tr", "dr", "kl", "kr", "gl", "gr", "fl", "fr", "θr",
    "ʃr", "sp", "st", "sk", "sm", "sn", "sl", "sw", "spl", "spr", "str", "skr",
    "skw", "tw", "dw", "kw", "gw", "θw", "sj", "pj", "bj", "kj", "fj", "mj", "hj",
    "vj", "nj", "lj", "tj", "dj", "spj", "skj",
}


def ipa_phonemes(ipa):
    """Splits IPA text into (symbol, code) pairs; unknown marks are dropped."""
    out = []
    i = 0
    ipa = unicodedata.normalize("NFC", ipa)
    while i < len(ipa):
        for sym, code in IPA_CODES:
            if ipa.startswith(sym, i):
                out.append((sym, code))
                i += len(sym)
                break
        else:
            i += 1
    return out


def place_stress(phonemes):
    """espeak puts the stress mark in front of the vowel; a dictionary puts it
    in front of the syllable.  Moves each mark back over the consonants that
    can begin the syllable."""
    result = list(phonemes)
    i = 0
    while i < len(result):
        if result[i][0] != "ˈ":
            i += 1
            continue
        j = i  # the mark moves back to j
        while j > 0:
            prev = result[j - 1][0]
            if prev[0] in VOWEL_START or prev in ("ˈ", "ˌ", " "):
                break
            cluster = "".join(p[0] for p in result[j - 1:i]).replace("ɹ", "r").replace("ɡ", "g")
            if j - 1 < i - 1 and cluster not in ONSETS:
                break
            j -= 1
        mark = result.pop(i)
        result.insert(j, mark)
        i += 1
    return result


def transcription_codes(ipa):
    phonemes = place_stress(ipa_phonemes(ipa))
    codes = [code for _, code in phonemes]
    # "ʌ" is written "a", which reads as "ʌ" unless an "i", "u", "e" or "."
    # follows; there it is written "^" directly.
    out = []
    for k, code in enumerate(codes):
        if code == "A":
            following = "".join(codes[k + 1:])[:1].lower()
            code = "^" if following in ("i", "u", "e", ".") else "a"
        out.append(code)
    text = re.sub(" +", " ", "".join(out)).strip()
    return text


# --------------------------------------------------------------------------
# Building the entries

def is_infinitive(czech):
    word = czech.split(" (")[0].strip()
    for reflexive in (" se", " si"):
        if word.endswith(reflexive):
            word = word[: -len(reflexive)]
    return bool(re.search(r"(t|ti|ct|ci)$", word)) and " " not in word


def looks_adjectival(czech):
    word = czech.split(" (")[0].strip()
    return " " not in word and bool(re.search(r"(ý|ský|cký|ový|ní|cí|ší)$", word))


def split_terms(translation):
    """'vzdát se (čeho)' -> 'vzdát se'; 'mříž, závora' -> two terms."""
    terms = []
    for t in re.split(r"[,;]", re.sub(r"\([^)]*\)", "", translation)):
        t = clean_line(t)
        if t and t[0].isalpha():
            terms.append(t)
    return terms


class Entry:
    __slots__ = ("headword", "grammar", "translations", "definition", "picture", "sound",
                 "pos", "classes", "curated")

    def __init__(self, headword, grammar, translations, definition, picture="", sound="",
                 pos="", curated=False):
        self.headword = headword
        self.grammar = grammar
        self.translations = translations
        self.definition = definition
        self.picture = picture
        self.sound = sound
        self.pos = pos
        self.classes = {pos}
        self.curated = curated

    def translation_line(self):
        return ", ".join(self.translations[:len(self.translations) - len(self.overflow())])

    def overflow(self):
        """The translations that do not fit on the translation line."""
        line, used = "", 0
        for t in self.translations:
            candidate = t if not line else line + ", " + t
            if line and len(candidate) > TRANSLATION_LINE_LIMIT:
                break
            line, used = candidate, used + 1
        return self.translations[used:]

    def lines(self):
        definition = self.definition
        extra = self.overflow()
        if extra and not self.curated:
            tail = "také: " + ", ".join(extra)
            definition = (definition + " (" + tail + ")") if definition else tail
        return [self.headword, self.grammar, self.translation_line(), definition,
                self.picture, self.sound, "-----"]


def translation_key(translation):
    """A translation without its notes, in lower case ("vzdát se (čeho)" ->
    "vzdát se")."""
    return clean_line(re.sub(r"\([^)]*\)", " ", translation)).lower()


def build_entries(freedict_rows, wordnet, czech_english=None):
    czech_english = czech_english or {}
    groups = {}    # headword -> {pos: [translations]}
    order = []
    for head, pos, translation in freedict_rows:
        g = groups.get(head)
        if g is None:
            g = groups[head] = {}
            order.append(head)
        g.setdefault(pos, [])
        if translation.lower() not in (t.lower() for t in g[pos]):
            g[pos].append(translation)

    # How common a Czech word is, estimated by how often it occurs anywhere
    # on the Czech side of the dictionary: the common translations of a word
    # come first ("dům" before "sněmovna" for "house").
    token_count = {}
    for head in order:
        for translations in groups[head].values():
            for t in translations:
                for token in re.findall(r"\w+", t.lower()):
                    token_count[token] = token_count.get(token, 0) + 1

    def commonness(translation):
        tokens = re.findall(r"\w+", translation.lower())
        return token_count.get(tokens[0], 0) if tokens else 0

    # Whether an English word is the most common of the English words a
    # Czech translation stands for: "postel" is above all "bed", "základ"
    # is "basis" or "foundation" before it is "bed", so "bed" is "postel"
    # first.
    english_for = {}
    for head in order:
        for translations in groups[head].values():
            for t in translations:
                english_for.setdefault(translation_key(t), set()).add(head.lower())
    word_counts = {}

    def word_count(word):
        if word not in word_counts:
            word_counts[word] = max(0, max(wordnet.frequency(word, p)
                                           for p in ("noun", "verb", "adj", "adv")))
        return word_counts[word]

    def stands_for(head, translation):
        """0 when no English word with the same translation is more common
        than the headword, else 1."""
        own = word_count(head.lower())
        others = english_for.get(translation_key(translation), ())
        return 0 if all(word_count(o) <= own for o in others) else 1

    def phrase(translation):
        """1 for a translation of several words (a reflexive "se" or "si"
        does not count)."""
        words = translation_key(translation).split()
        return 1 if len([w for w in words if w not in ("se", "si")]) > 1 else 0

    entries = {}
    for head in order:
        g = groups[head]
        untagged = g.pop("", [])
        wn_pos = [p for p in ("n", "v", "adj", "adv") if wordnet.has(head, WORDNET_POS[p])]
        occurrences = {}
        for pos, translations in g.items():
            for t in translations:
                occurrences[t.lower()] = occurrences.get(t.lower(), 0) + 1
        rest = []
        for t in untagged:
            key = t.lower()
            target = None
            for pos, translations in g.items():
                if key in (x.lower() for x in translations):
                    target = pos
                    break
            if target is not None:
                occurrences[key] = occurrences.get(key, 0) + 1
                continue
            if is_infinitive(t) and ("v" in g or "v" in wn_pos):
                target = "v"
            elif looks_adjectival(t) and ("adj" in g or "adj" in wn_pos):
                target = "adj"
            elif ("n" in g or "n" in wn_pos) and not looks_adjectival(t):
                target = "n"
            elif len(g) == 1:
                target = next(iter(g))
            elif "n" in g or "n" in wn_pos:
                target = "n"
            elif len(wn_pos) == 1:
                target = wn_pos[0]
            if target is None:
                rest.append(t)
            else:
                g.setdefault(target, []).append(t)
        if rest:
            g[""] = rest

        def rank(pos):
            if pos == "":
                return (2, 0)
            freq = wordnet.frequency(head, WORDNET_POS.get(pos, ""))
            return (0 if freq >= 0 else 1, -freq)

        result = []
        for pos in sorted(g, key=rank):
            translations = g[pos]
            indexed = list(enumerate(translations))
            indexed.sort(key=lambda it: (everyday_rank(czech_english, it[1], head),
                                         phrase(it[1]), stands_for(head, it[1]), -commonness(it[1]),
                                         -occurrences.get(it[1].lower(), 0), it[0]))
            if pos in ("n", "pl", "v", "adv"):
                # Adjectives that slipped into another class go last there.
                indexed.sort(key=lambda it: looks_adjectival(it[1]))
            translations = [t for _, t in indexed]
            wn = WORDNET_POS.get(pos)
            if wn is None:
                wn = next((WORDNET_POS[p] for p in wn_pos), None)
            definition = wordnet.gloss(head, wn) if wn else ""
            result.append(Entry(head, POS_NAMES.get(pos, ""), translations, definition, pos=pos))
        entries[head] = result
    return entries


def irregular_groups(wordnet, kinds):
    """base -> [forms] in the order of the exception lists."""
    groups = {}
    for pos in kinds:
        for form, bases in wordnet.exceptions[pos]:
            for base in bases:
                if base == form:
                    continue
                forms = groups.setdefault(base, [])
                if form not in forms:
                    forms.append(form)
    return groups


# --------------------------------------------------------------------------
# Curated entries

class CuratedError(Exception):
    pass


def read_curated(path):
    """headword | grammar | translation | definition | picture | transcription"""
    entries = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            fields = [p.strip() for p in line.split("|")]
            if len(fields) != 6:
                raise CuratedError("%s:%d: expected 6 fields separated by '|', found %d"
                                   % (path, number, len(fields)))
            head, grammar, translation, definition, picture, transcription = fields
            if not head or not translation:
                raise CuratedError("%s:%d: headword and translation are required" % (path, number))
            if picture and (os.sep in picture or "/" in picture or "\\" in picture
                            or picture.startswith(".")):
                raise CuratedError("%s:%d: picture must be a plain file name" % (path, number))
            e = Entry(head, grammar, [t.strip() for t in translation.split(",") if t.strip()],
                      definition, picture, transcription, curated=True)
            classes = re.split(r"[ ,]+", grammar.split("*")[0].strip())
            e.pos = classes[0] if classes else ""
            e.classes = {c for c in classes if c}
            entries.append(e)
    return entries


def game_vocabulary(world_data):
    """The words of the game's word-class table (WordID.dat), or []."""
    path = os.path.join(world_data, "WordID.dat")
    if not os.path.exists(path):
        return []
    words = []
    with open(path, "rb") as f:
        for line in f.read().decode("cp1250", "replace").splitlines():
            line = line.strip()
            if not line or line.startswith("*"):
                continue
            word = line.lstrip("+").strip()
            if word and word.lower() not in (w.lower() for w in words):
                words.append(word)
    return words


def recording_name(headword):
    """Only plain words get a recording; the name is the word in lower case."""
    if re.fullmatch(r"[A-Za-z][A-Za-z'-]*", headword):
        return headword.lower() + ".am.wav"
    return ""


def make_recordings(words, folder, jobs):
    os.makedirs(folder, exist_ok=True)
    espeak = shutil.which("espeak-ng")
    if not espeak:
        raise RuntimeError("espeak-ng is not installed")

    def record(word):
        target = os.path.join(folder, word.lower() + ".am.wav")
        if os.path.exists(target):
            return
        temp = target + ".tmp"
        # The word is one argument of the program; no shell is involved.
        subprocess.run([espeak, "-v", "en-us", "-s", "140", "-w", temp, "--", word],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.replace(temp, target)

    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        list(pool.map(record, sorted(set(words))))


# --------------------------------------------------------------------------
# Writing

def encode(lines):
    return "".join(l + "\r\n" for l in lines).encode("cp1250", "replace")


def letter_name(headword):
    """The letter file a headword goes into, or None for a first character
    that cannot name a file."""
    first = headword[:1].lower()
    if not first or first in "/\\.:*?\"<>|" or ord(first) < 32 or first.isspace():
        return None
    try:
        first.encode("cp1250")
    except UnicodeEncodeError:
        return None
    return first + ".dat"


def write_files(folder, files):
    for name, lines in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(encode(lines))


def input_stamp(paths, no_sound):
    """A digest of everything the output depends on besides the packages."""
    digest = hashlib.sha256(b"no-sound" if no_sound else b"sound")
    for path in paths:
        files = [path]
        if os.path.isdir(path):
            files = [os.path.join(path, n) for n in sorted(os.listdir(path))]
        for name in files:
            if os.path.isfile(name):
                digest.update(name.encode())
                with open(name, "rb") as f:
                    digest.update(f.read())
    for source in (os.path.join(FREEDICT_DIR, "freedict-eng-ces.index"),
                   os.path.join(WORDNET_DIR, "index.noun")):
        if os.path.exists(source):
            digest.update(str(os.path.getmtime(source)).encode())
    return digest.hexdigest()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("outdir", help="the Dictionary folder to build")
    parser.add_argument("--curated", default=None, help="folder of the curated data")
    parser.add_argument("--freedict", default=FREEDICT_DIR)
    parser.add_argument("--wordnet", default=WORDNET_DIR)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--no-sound", action="store_true", help="skip the recordings")
    parser.add_argument("--force", action="store_true", help="rebuild even when up to date")
    args = parser.parse_args()

    started = time.time()
    here = os.path.dirname(os.path.abspath(__file__))
    curated_dir = args.curated or os.path.join(here, "..", "..", "world", "Dictionary")
    curated_path = os.path.join(curated_dir, "curated.txt")

    out = args.outdir
    if os.path.realpath(out) == os.path.realpath(curated_dir):
        raise RuntimeError("the output folder must not be the curated folder %s" % curated_dir)
    os.makedirs(out, exist_ok=True)
    stamp_path = os.path.join(out, ".dictgen-stamp")
    stamp = input_stamp([os.path.abspath(__file__), curated_path,
                         os.path.join(curated_dir, "PicBank")], args.no_sound)
    if not args.force and os.path.exists(stamp_path):
        with open(stamp_path) as f:
            if f.read().strip() == stamp:
                log("%s is up to date" % out)
                return
    if os.path.exists(stamp_path):
        os.remove(stamp_path)
    for sub in ("Eng", "Cze", "SndBank", "PicBank"):
        if os.path.isdir(os.path.join(out, sub)):
            shutil.rmtree(os.path.join(out, sub))
        os.makedirs(os.path.join(out, sub))

    log("reading WordNet")
    wordnet = WordNet(args.wordnet)
    log("reading FreeDict English-Czech")
    czech_english = read_czech_english(args.freedict)
    entries = build_entries(read_freedict(args.freedict), wordnet, czech_english)
    curated = read_curated(curated_path) if os.path.exists(curated_path) else []
    log("%d generated headwords, %d curated entries" % (len(entries), len(curated)))
    vocabulary = game_vocabulary(os.path.join(curated_dir, "..", "Quillbrook", "data"))
    curated_heads = {e.headword.lower() for e in curated}
    missing = [w for w in vocabulary if w.lower() not in curated_heads]
    if missing:
        log("warning: %d words of the game have no curated entry: %s"
            % (len(missing), ", ".join(missing)))

    log("transcribing")
    espeak = Espeak()
    transcriptions = {}
    for head in entries:
        key = head.lower()
        if key not in transcriptions:
            transcriptions[key] = transcription_codes(espeak.ipa(head))

    # Curated entries first; generated entries of a word class a curated
    # entry covers are dropped, the others follow with the curated sound.
    curated_by_head = {}
    for e in curated:
        curated_by_head.setdefault(e.headword.lower(), []).append(e)
    heads_lower = {}
    for head in entries:
        heads_lower.setdefault(head.lower(), []).append(head)

    recordings = []
    final = []  # list of Entry in output order
    done_curated = set()
    verb_forms = irregular_groups(wordnet, ["verb"])

    def sound_field(headword, transcription):
        rec = recording_name(headword) if headword.lower() in curated_by_head else ""
        return rec + "|" + transcription

    def irr_note(entry):
        if entry.pos == "v" and "*irr:" not in entry.grammar.lower():
            forms = verb_forms.get(entry.headword.lower())
            if forms:
                return (entry.grammar + " *irr:" + ", ".join(forms) + "*").strip()
        return entry.grammar

    # "knelt (adj)": FreeDict tags some irregular verb forms as adjectives.
    # Such an entry is dropped when the verb has an entry of its own and
    # WordNet knows no adjective of that spelling ("broken" stays).
    verb_base_of = {}
    for form, bases in wordnet.exceptions["verb"]:
        verb_base_of.setdefault(form.lower(), bases)

    def has_verb_entry(base):
        base = base.lower()
        if any(c.pos == "v" for c in curated_by_head.get(base, [])):
            return True
        return any(e.pos == "v" for h in heads_lower.get(base, []) for e in entries[h])

    def participle_adjective(entry):
        key = entry.headword.lower()
        return (entry.pos == "adj" and key in verb_base_of
                and not wordnet.has(key, "adj")
                and any(has_verb_entry(b) for b in verb_base_of[key] if b.lower() != key))

    # Spellings of one word that differ in case are looked up together: the
    # lower-case word comes first ("cat" before "CAT", "father" before
    # "Father").
    first_seen = {}
    for number, head in enumerate(entries):
        first_seen.setdefault(head.lower(), number)
    heads_in_order = sorted(entries, key=lambda h: (first_seen[h.lower()], h != h.lower()))

    dropped = 0
    for head in heads_in_order:
        group = entries[head]
        key = head.lower()
        cur = curated_by_head.get(key)
        if cur and key not in done_curated:
            done_curated.add(key)
            for c in cur:
                c.sound = sound_field(c.headword, c.sound)
                c.grammar = irr_note(c)
                final.append(c)
        covered = set().union(*(c.classes for c in cur)) if cur else set()
        if "n" in covered:
            covered.add("pl")
        for e in group:
            if cur and e.pos in covered:
                continue
            if participle_adjective(e):
                dropped += 1
                continue
            transcription = cur[0].sound.split("|", 1)[1] if cur else transcriptions.get(key, "")
            e.sound = sound_field(head, transcription)
            e.grammar = irr_note(e)
            final.append(e)
    for key, cur in curated_by_head.items():
        if key not in done_curated:
            for c in cur:
                c.sound = sound_field(c.headword, c.sound)
                c.grammar = irr_note(c)
                final.append(c)
    for key in curated_by_head:
        rec = recording_name(curated_by_head[key][0].headword)
        if rec:
            recordings.append(curated_by_head[key][0].headword)

    log("dropped %d adjective entries of irregular verb forms" % dropped)
    log("writing letter files")
    eng_files = {}
    for e in final:
        name = letter_name(e.headword)
        if name:
            eng_files.setdefault(name, []).extend(clean_line(x) if i < 6 else x
                                                  for i, x in enumerate(e.lines()))
    write_files(os.path.join(out, "Eng"), eng_files)

    # Czech: every translation term points back at its English word.  The
    # curated words come first, then the words the term translates best.
    freq_cache = {}

    def frequency(word):
        if word not in freq_cache:
            freq_cache[word] = max([wordnet.frequency(word, p) for p in
                                    ("noun", "verb", "adj", "adv")])
        return freq_cache[word]

    czech = {}
    for e in final:
        for position, term in enumerate(t for tr in e.translations for t in split_terms(tr)):
            # The game's words first, then the English words the small
            # Czech-English dictionary gives, then those whose first
            # translations hold the term, each the most common English word
            # first ("auto" is "car" before "automobile", "krásný" is
            # "beautiful" before "fine").
            rank = (0 if e.curated else 1, everyday_rank(czech_english, term, e.headword),
                    0 if position < 3 else 1, -frequency(e.headword), position)
            czech.setdefault(term.lower(), []).append((rank, term, e.headword, e.sound))
    cze_files = {}
    for key in sorted(czech):
        seen = set()
        rows = sorted(czech[key], key=lambda r: r[0])
        kept = 0
        for rank, term, english, sound in rows:
            if english.lower() in seen:
                continue
            seen.add(english.lower())
            name = letter_name(term)
            if not name:
                break
            cze_files.setdefault(name, []).extend([clean_line(term), clean_line(english),
                                                   sound, "-----"])
            kept += 1
            if kept >= CZECH_MATCH_LIMIT:
                break
    write_files(os.path.join(out, "Cze"), cze_files)

    log("writing irregular forms")
    for name, kinds in (("irreg.dat", ["noun", "adj", "adv"]), ("irregverbs.dat", ["verb"])):
        lines = []
        for base, forms in irregular_groups(wordnet, kinds).items():
            lines.append(",".join(['"%s"' % base if "," in base else base]
                                  + ["+" + f for f in forms]))
        with open(os.path.join(out, name), "wb") as f:
            f.write(encode(lines))

    pictures_in = os.path.join(curated_dir, "PicBank")
    pictures_out = os.path.join(out, "PicBank")
    os.makedirs(pictures_out, exist_ok=True)
    if os.path.isdir(pictures_in):
        for name in os.listdir(pictures_in):
            if name.lower().endswith(".png"):
                shutil.copyfile(os.path.join(pictures_in, name), os.path.join(pictures_out, name))

    if not args.no_sound:
        log("recording %d words" % len(recordings))
        make_recordings(recordings, os.path.join(out, "SndBank"), args.jobs)
    else:
        os.makedirs(os.path.join(out, "SndBank"), exist_ok=True)

    with open(stamp_path, "w") as f:
        f.write(stamp + "\n")
    records = sum(len(v) for v in eng_files.values()) // 7
    czech_records = sum(len(v) for v in cze_files.values()) // 4
    log("done in %.1f s: %d English records in %d files, %d Czech records in %d files"
        % (time.time() - started, records, len(eng_files), czech_records, len(cze_files)))


if __name__ == "__main__":
    try:
        main()
    except (CuratedError, RuntimeError, OSError) as error:
        log("error: %s" % error)
        sys.exit(1)
