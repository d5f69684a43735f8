#!/usr/bin/env python3
"""make_help.py SOURCE WORK TARGET: compiles the pages in SOURCE into the help file TARGET.

The contents, and the list on the first page, are made from the pages' titles. WORK is a scratch folder.
"""
import html
import re
import shutil
import subprocess
import sys
from pathlib import Path

FIRST_PAGE = "index.html"
LIST_MARK = "<!-- pages -->"


def title_of(page):
    found = re.search(r"<title>(.+?)</title>", page.read_text("utf-8"), re.DOTALL)
    if not found:
        sys.exit(f"{page} has no title")
    return html.escape(html.unescape(found[1]).strip())


def place_of(page):
    found = re.search(r'<meta name="order" content="(\d+)">', page.read_text("utf-8"))
    return int(found[1]) if found else 50, title_of(page)


def write(file, text):
    """In ASCII, since help viewers guess at any other encoding."""
    file.write_text(text, "ascii", "xmlcharrefreplace")


def contents(pages):
    entries = "".join(
        f'<li><object type="text/sitemap"><param name="Name" value="{title_of(page)}">'
        f'<param name="Local" value="{page.name}"></object>\n'
        for page in pages
    )
    return f"<html><body>\n<ul>\n{entries}</ul>\n</body></html>\n"


def project(name, title, files):
    options = [f"Compiled file={name}", "Contents file=contents.hhc", f"Default topic={FIRST_PAGE}"]
    options += [f"Title={title}", "Full-text search=Yes", "Language=0x409"]
    return "\n".join(["[OPTIONS]", *options, "", "[FILES]", *(file.name for file in files), ""])


def main(source, work, target):
    shutil.rmtree(work, ignore_errors=True)
    shutil.copytree(source, work)
    first = source / FIRST_PAGE
    topics = sorted((page for page in source.glob("*.html") if page != first), key=place_of)
    links = "\n".join(f'<li><a href="{page.name}">{title_of(page)}</a></li>' for page in topics)
    for page in [first, *topics]:
        write(work / page.name, page.read_text("utf-8").replace(LIST_MARK, links))
    write(work / "contents.hhc", contents([first, *topics]))
    write(work / "help.hhp", project(target.name, title_of(first), sorted(source.iterdir())))

    compiler = subprocess.run(["chmcmd", "--no-html-scan", "help.hhp"], cwd=work, capture_output=True, text=True)
    if compiler.returncode != 0 or not (work / target.name).exists():
        sys.exit(compiler.stdout + compiler.stderr)
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(work / target.name, target)


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
