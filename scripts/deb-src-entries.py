#!/usr/bin/env python3
"""Prints deb-src entries (deb822) for the Debian archives this machine
already uses: every enabled deb entry whose suite is of this release, with
its own address, suites, components and keyring."""
import glob
import os
import re


def codename():
    try:
        for line in open("/etc/os-release", encoding="utf-8"):
            if line.startswith("VERSION_CODENAME="):
                return line.split("=", 1)[1].strip().strip('"')
    except OSError:
        pass
    return ""


def deb822_entries(path):
    text = open(path, encoding="utf-8", errors="replace").read()
    for block in re.split(r"\n\s*\n", text):
        fields, key = {}, None
        for line in block.splitlines():
            if line.startswith("#"):
                continue
            if line[:1].isspace() and key:  # a folded field, such as an inline key
                fields[key] += "\n" + line
                continue
            if ":" not in line:
                continue
            key, value = line.split(":", 1)
            key = key.strip().lower()
            fields[key] = value.strip()
        if "deb" in fields.get("types", "").split() and fields.get("enabled", "yes") != "no":
            yield fields


def one_line_entries(path):
    for line in open(path, encoding="utf-8", errors="replace"):
        line = line.split("#", 1)[0].split()
        if not line or line[0] != "deb":
            continue
        options = {}
        if line[1].startswith("["):
            opts = []
            while line and not line[1].endswith("]"):
                opts.append(line.pop(1))
            opts.append(line.pop(1))
            for opt in " ".join(opts).strip("[]").split():
                if "=" in opt:
                    k, v = opt.split("=", 1)
                    options[k.lower()] = v
        if len(line) < 3:
            continue
        fields = {"uris": line[1], "suites": line[2], "components": " ".join(line[3:])}
        if "signed-by" in options:
            fields["signed-by"] = options["signed-by"]
        yield fields


def main():
    release = codename()
    entries = []
    if os.path.exists("/etc/apt/sources.list"):
        entries += one_line_entries("/etc/apt/sources.list")
    for path in sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
        entries += one_line_entries(path)
    for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
        entries += deb822_entries(path)
    for e in entries:
        suites = e.get("suites", "").split()
        if release and not any(s == release or s.startswith(release + "-") for s in suites):
            continue
        print("Types: deb-src")
        for key, name in (("uris", "URIs"), ("suites", "Suites"),
                          ("components", "Components"), ("signed-by", "Signed-By")):
            if e.get(key):
                print(f"{name}: {e[key]}")
        print()


main()
