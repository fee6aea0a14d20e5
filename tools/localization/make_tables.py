#!/usr/bin/env python3
"""Writes assets/localization/common.json: the "Common" string table, keyed by the English texts.

Every language carries a value for every key so that each interface language is supported and
picks its own fonts. Until a translation is supplied in TRANSLATIONS, a language carries the
English text. Run from the repository root: python3 tools/localization/make_tables.py
"""
import json
import os

LANGUAGES = [
    "English", "ChineseSimplified", "ChineseTraditional", "Japanese", "Korean", "French",
    "German", "Spanish", "Russian", "Portuguese", "Italian", "Arabic", "Thai", "Vietnamese",
    "Turkish", "Polish", "Dutch", "Swedish", "Norwegian", "Danish", "Finnish", "Czech",
    "Hungarian", "Romanian", "Greek", "Hebrew", "Hindi", "Malay", "Indonesian", "Ukrainian",
    "Spanish_s", "Portuguese_p",
]

# The keys the screens look up in "Common" (the English text is the key).
KEYS = [
    "Play",
    "Continue",
    "Collections",
    "Please unlock this collection first",
    "Picture saved in album",
    "Failed to save, please try again",
    "An error occurred, Please try again",
    "Not enough stars, Complete puzzles to earn more",
    "Do you like {0}?",
    "January", "February", "March", "April", "May", "June", "July", "August", "September",
    "October", "November", "December",
    "Daily", "Today",
]

# language -> {key: text}; anything missing carries the English text.
TRANSLATIONS = {}


def main():
    items = []
    for key in KEYS:
        values = {}
        for language in LANGUAGES:
            values[language] = TRANSLATIONS.get(language, {}).get(key, key)
        items.append({"key": key, "values": values})
    table = {"category": "Common", "items": items}
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    path = os.path.join(root, "assets", "localization", "common.json")
    with open(path, "w", encoding="utf-8") as out:
        json.dump(table, out, ensure_ascii=False, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
