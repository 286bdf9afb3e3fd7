#!/usr/bin/env python3
"""Packs the one extension source for a browser: tarnwick.xpi for Firefox, tarnwick.zip for the
Chromium-based browsers. Each gets the manifest it reads without warnings: Firefox runs the
background as scripts and has no use for Chromium's key; Chromium runs a service worker and
knows no gecko settings."""
import json
import sys
import zipfile
from pathlib import Path


def pack(source: Path, out: Path, browser: str) -> None:
    manifest = json.loads((source / "manifest.json").read_text(encoding="utf-8"))
    if browser == "firefox":
        manifest.pop("key", None)
        manifest["background"] = {"scripts": manifest["background"]["scripts"]}
    else:
        manifest.pop("browser_specific_settings", None)
        manifest["background"] = {"service_worker": manifest["background"]["service_worker"]}
    # Fixed times and order, so that two builds of the same source give the same file.
    stamp = (2026, 1, 1, 0, 0, 0)
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as archive:
        entry = zipfile.ZipInfo("manifest.json", stamp)
        archive.writestr(entry, json.dumps(manifest, indent=2) + "\n", zipfile.ZIP_DEFLATED)
        for path in sorted(source.rglob("*")):
            if path.is_file() and path.name != "manifest.json":
                entry = zipfile.ZipInfo(path.relative_to(source).as_posix(), stamp)
                archive.writestr(entry, path.read_bytes(), zipfile.ZIP_DEFLATED)


if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[3] not in ("firefox", "chromium"):
        sys.exit("usage: pack.py SOURCE OUT firefox|chromium")
    pack(Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3])
