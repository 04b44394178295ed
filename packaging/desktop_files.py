#!/usr/bin/env python3
"""Writes the game's desktop entry and AppStream metainfo, their texts in every language the
localization table fills, so a menu or a software centre shows the game's name and blurb as the
game itself would.

    desktop_files.py --localization assets/JsonData/Localization.json --version 0.1.0
                     --date 2026-12-25 --out DIR

Writes DIR/<app id>.desktop and DIR/<app id>.metainfo.xml."""
import argparse
import json
import os
import sys
from xml.sax.saxutils import escape

APP_ID = "com.mirvane.scratchworks"
COMMAND = "scratchworks"
ICON = "scratchworks"
# The table's keys of the texts shown outside the game.
NAME_KEY, SUMMARY_KEY, DESCRIPTION_KEY = "UI_GameTitle", "游戏简介", "游戏介绍"
# Table columns to locale names. English is the untranslated text.
LOCALES = {
    "Chinese": "zh_CN", "ChineseTraditional": "zh_TW", "German": "de", "Spanish": "es",
    "French": "fr", "Indonesian": "id", "Italian": "it", "Japanese": "ja", "Korean": "ko",
    "Portuguese": "pt", "Russian": "ru", "Thai": "th", "Turkish": "tr", "Vietnamese": "vi",
}


def texts(rows, key):
    """The English text and {locale: text} of the key, leaving out empty and English copies."""
    row = next((r for r in rows if r.get("Key") == key), None)
    if row is None or not row.get("English"):
        sys.exit("desktop_files.py: the localization table has no English text for %r" % key)
    english = row["English"]
    return english, {LOCALES[c]: row[c] for c in LOCALES
                     if row.get(c) and row[c] != english}


def desktop_entry(rows):
    name, names = texts(rows, NAME_KEY)
    summary, summaries = texts(rows, SUMMARY_KEY)
    lines = ["[Desktop Entry]", "Type=Application", "Name=" + name]
    lines += ["Name[%s]=%s" % (loc, text) for loc, text in sorted(names.items())]
    lines += ["Comment=" + summary]
    lines += ["Comment[%s]=%s" % (loc, text) for loc, text in sorted(summaries.items())]
    lines += ["Exec=" + COMMAND, "Icon=" + ICON, "Terminal=false",
              "Categories=Game;Simulation;", "Keywords=idle;tycoon;factory;shop;lottery;",
              "StartupWMClass=" + COMMAND]
    return "\n".join(lines) + "\n"


def metainfo(rows, version, date):
    name, names = texts(rows, NAME_KEY)
    summary, summaries = texts(rows, SUMMARY_KEY)
    about, abouts = texts(rows, DESCRIPTION_KEY)

    def localized(tag, english, others, indent="  "):
        out = ["%s<%s>%s</%s>" % (indent, tag, escape(english), tag)]
        out += ['%s<%s xml:lang="%s">%s</%s>' % (indent, tag, loc, escape(text), tag)
                for loc, text in sorted(others.items())]
        return out

    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<component type="desktop-application">',
             "  <id>%s</id>" % APP_ID,
             "  <metadata_license>CC0-1.0</metadata_license>",
             "  <project_license>LicenseRef-proprietary</project_license>"]
    lines += localized("name", name, names)
    lines += localized("summary", summary, summaries)
    # This distribution's AppStream (0.16) knows the developer by <developer_name>.
    lines += ["  <developer_name>Mirvane</developer_name>"]
    lines += ["  <description>"] + localized("p", about, abouts, "    ") + ["  </description>"]
    lines += ['  <launchable type="desktop-id">%s.desktop</launchable>' % APP_ID,
              "  <provides>", "    <binary>%s</binary>" % COMMAND, "  </provides>",
              "  <categories>", "    <category>Game</category>",
              "    <category>Simulation</category>", "  </categories>",
              '  <content_rating type="oars-1.1"/>',
              "  <releases>",
              '    <release version="%s" date="%s"/>' % (escape(version), escape(date)),
              "  </releases>",
              "</component>"]
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--localization", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--date", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    with open(args.localization, encoding="utf-8") as f:
        rows = json.load(f)
    os.makedirs(args.out, exist_ok=True)
    for name, text in ((APP_ID + ".desktop", desktop_entry(rows)),
                       (APP_ID + ".metainfo.xml", metainfo(rows, args.version, args.date))):
        with open(os.path.join(args.out, name), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
