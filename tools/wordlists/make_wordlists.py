#!/usr/bin/env python3
"""Builds the two word lists of the game from Debian's SCOWL level files.

usage: make_wordlists.py SCOWL_DIR COPYRIGHT_FILE OUT_DIR

The player's list takes the English and American word files up to level 70, the
opponent's list those up to level 35 (kept to words the player's list holds too).
Words are lower-case a-z of 2 to 13 letters, sorted byte-wise and unique; the
two-letter words are cut to the real ones below, since the level files carry
abbreviations such as "cs" or "kb" that would be unfair seed words.
"""
import os
import re
import shutil
import sys

SOURCES = ("english-words", "american-words")
PLAYER_MAX_LEVEL = 70
OPPONENT_MAX_LEVEL = 35
WORD = re.compile(rb"^[a-z]{2,13}$")

TWO_LETTER_WORDS = frozenset("""
aa ab ad ae ag ah ai al am an ar as at aw ax ay
ba be bi bo by da de do ed ef eh el em en er es et ex
fa fe go ha he hi hm ho id if in is it jo ka ki
la li lo ma me mi mo mu my na ne no nu od oe of oh oi om on op or os ow ox oy
pa pe pi qi re sh si so ta ti to uh um un up us ut we wo xi xu ya ye yo za
""".split())


def level_files(scowl_dir, max_level):
    for name in sorted(os.listdir(scowl_dir)):
        stem, _, level = name.rpartition(".")
        if stem in SOURCES and level.isdigit() and int(level) <= max_level:
            yield os.path.join(scowl_dir, name)


def read_words(scowl_dir, max_level):
    words = set()
    for path in level_files(scowl_dir, max_level):
        with open(path, "rb") as f:
            for line in f:
                word = line.rstrip(b"\r\n")
                if not WORD.match(word):
                    continue
                if len(word) == 2 and word.decode() not in TWO_LETTER_WORDS:
                    continue
                words.add(word)
    if not words:
        sys.exit(f"make_wordlists: no SCOWL words up to level {max_level} in {scowl_dir}")
    return words


def write_list(path, words, separator):
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(separator.join(sorted(words)))
    os.replace(tmp, path)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    scowl_dir, copyright_file, out_dir = sys.argv[1:]
    os.makedirs(out_dir, exist_ok=True)
    player = read_words(scowl_dir, PLAYER_MAX_LEVEL)
    opponent = read_words(scowl_dir, OPPONENT_MAX_LEVEL) & player
    write_list(os.path.join(out_dir, "user_words.txt"), player, b"\n")
    write_list(os.path.join(out_dir, "opponent_words.txt"), opponent, b"\r\n")
    shutil.copyfile(copyright_file, os.path.join(out_dir, "scowl_copyright.txt"))


if __name__ == "__main__":
    main()
