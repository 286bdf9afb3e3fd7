#!/usr/bin/env python3
"""The walker of scripts/atspi-check: run inside its session, never on its own.

Waits for the program on the accessibility bus, opens each of its windows as a person would
(tabs by their action, dialogs by their buttons, keys and the window's menu), prints each one's
accessible tree and lists the controls a person can use that have no name. A list page with
three clips is served on loopback for the Formats dialog, so its entries to tick are there too.
"""

import functools
import http.server
import os
import subprocess
import sys
import tempfile
import threading
import time

import pyatspi

QUIET = "--quiet" in sys.argv

# The roles a person acts on or reads a value from: each needs a name.
INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_PROGRESS_BAR, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_LIST, pyatspi.ROLE_TREE, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_PAGE_TAB_LIST,
    pyatspi.ROLE_LINK, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_SCROLL_BAR,
}


def wait_for(what, condition, seconds=60.0):
    """Polls `condition` until it gives something, or ends the run after `seconds`."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = condition()
        except Exception:  # the tree changes under the walker while windows open and close
            found = None
        if found:
            return found
        time.sleep(0.2)
    try:
        app = application()
        shown = [(w.getRoleName(), w.name, w.childCount) for w in app] if app else []
    except Exception:
        shown = []
    raise SystemExit(f"timed out waiting for {what}; the program's windows: {shown}")


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and "tarnwick" in (app.name or "").lower():
            return app
    return None


def windows(app):
    return [w for w in app if w is not None and w.getState().contains(pyatspi.STATE_SHOWING)]


def window_named(app, name):
    for window in windows(app):
        if window.name == name:
            return window
    return None


def name_of(node):
    if node.name and node.name.strip():
        return node.name
    # A screen reader reads a field's label when the field has no name of its own.
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            target = relation.getTarget(0)
            if target is not None and target.name:
                return f"(labelled by) {target.name}"
    return ""


def walk(node, path, out, depth=0):
    role = node.getRole()
    states = node.getState()
    name = name_of(node)
    flags = []
    if states.contains(pyatspi.STATE_CHECKABLE):
        flags.append("checkable")
    if states.contains(pyatspi.STATE_CHECKED):
        flags.append("checked")
    if not states.contains(pyatspi.STATE_SHOWING):
        flags.append("hidden")
    if not QUIET:
        print(f"{'  ' * depth}{node.getRoleName()} '{name}'{' [' + ', '.join(flags) + ']' if flags else ''}")
    here = f"{path} > {node.getRoleName()}"
    if role in INTERACTIVE and not name:
        out.append(here)
    if role == pyatspi.ROLE_TABLE_CELL:
        out_cells.append((name, states.contains(pyatspi.STATE_CHECKABLE),
                          states.contains(pyatspi.STATE_CHECKED)))
    for child in node:
        if child is not None:
            walk(child, here, out, depth + 1)
    if role in (pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON):
        boxes.append(states.contains(pyatspi.STATE_CHECKABLE))


out_cells = []
boxes = []  # whether each tick box and radio button says it is checkable
findings = {}


def dump(title, window):
    if not QUIET:
        print(f"\n===== {title} =====")
    unnamed = []
    walk(window, title, unnamed)
    findings[title] = unnamed


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def x_window(title):
    """The X window of the program's window called `title` (Qt adds a leader window of that name
    too, which is never shown: the program's class tells them apart)."""
    def ids(*query):
        return subprocess.run(["xdotool", "search", *query], capture_output=True,
                              text=True).stdout.split()
    ours = set(ids("--class", "tarnwick"))
    return next(i for i in ids("--name", f"^{title}$") if i in ours)


def activate(window):
    # The window manager gives the window the keyboard, as a click on it would.
    subprocess.run(["xdotool", "mousemove", "--window", x_window(window.name), "6", "6", "click",
                    "1"], check=True)


def find(node, role, name=None):
    if node.getRole() == role and (name is None or node.name == name):
        return node
    for child in node:
        if child is not None:
            got = find(child, role, name)
            if got is not None:
                return got
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "SetFocus") or i == action.nActions - 1:
            action.doAction(i)
            return
    raise SystemExit(f"{node.name} has no action")


def dialog(app, title, opener, tries=3):
    # A key sent before the window manager has handed the window the keyboard is lost: try again.
    for attempt in range(tries):
        opener()
        try:
            window = wait_for(title, lambda: window_named(app, title), 10 if attempt < tries - 1 else 30)
        except SystemExit:
            continue
        time.sleep(0.8)
        return window
    raise SystemExit(f"{title} never opened")


def close(app, window, title):
    window.queryComponent().grabFocus()
    key("Escape")
    wait_for(f"{title} to close", lambda: window_named(app, title) is None)


def serve_list_page():
    folder = tempfile.mkdtemp()
    for clip in ("one.mp4", "two.mp4", "three.mp4"):
        subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                        "testsrc=size=160x120:rate=10", "-t", "1", "-c:v", "libx264", "-preset",
                        "ultrafast", os.path.join(folder, clip)], check=True)
    with open(os.path.join(folder, "clips.html"), "w") as page:
        page.write("<html><head><title>Three clips</title></head><body>\n")
        for clip in ("one.mp4", "two.mp4", "three.mp4"):
            page.write(f'<video src="{clip}"></video>\n')
        page.write("</body></html>\n")
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
    http.server.SimpleHTTPRequestHandler.log_message = lambda *args: None
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return f"http://127.0.0.1:{server.server_address[1]}/clips.html"


def main():
    page_url = serve_list_page()
    app = wait_for("the program on the accessibility bus", application)
    main_window = wait_for("the main window", lambda: window_named(app, "Tarnwick"))
    time.sleep(1.0)

    tabs = find(main_window, pyatspi.ROLE_PAGE_TAB_LIST)
    for index in range(tabs.childCount):
        tab = tabs.getChildAtIndex(index)
        if tab.getRole() != pyatspi.ROLE_PAGE_TAB:  # the tab bar's scroll buttons
            continue
        press(tab)
        time.sleep(0.6)
        dump(f"main window, tab '{tab.name}'", main_window)
    press(tabs.getChildAtIndex(0))
    time.sleep(0.3)

    def open_about():
        activate(main_window)
        time.sleep(0.5)
        key("F1")

    about_title = "About Tarnwick"
    about = dialog(app, about_title, open_about)
    dump("About", about)
    close(app, about, about_title)

    theme = dialog(app, "Theme", lambda: press(find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Skin")))
    dump("Theme", theme)
    close(app, theme, "Theme")

    # Settings is in the window's own menu, opened on the window's empty margin.
    def open_settings():
        # On the banner, which leaves the click to the window; at the place Qt says it is (the
        # window manager's frame moves the window off the place X gives relative to its parent).
        banner = next(child for child in iter_all(main_window)
                      if child.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_IMAGE)
                      and not child.name)
        ext = banner.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(ext.x + ext.width // 2),
                        str(ext.y + ext.height // 2), "click", "3"], check=True)
        # Qt 6.4's bridge does not list the open menu among the program's windows: its entries
        # are reached by the keys, in the order the menu has them.
        time.sleep(1.0)
        key("Down", "Down", "Down", "Return")

    try:
        settings = dialog(app, "Settings", open_settings, tries=1)
        dump("Settings", settings)
        close(app, settings, "Settings")
    except SystemExit as reason:
        findings["Settings"] = [f"not reached: {reason}"]

    address = find(main_window, pyatspi.ROLE_TEXT, "Video URL")
    address.queryEditableText().setTextContents(page_url)
    formats_title = wait_for("the Formats button", lambda: find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Formats..."))
    press(formats_title)
    formats = wait_for("the Formats dialog", lambda: next(
        (w for w in windows(app) if w.name not in ("Tarnwick", "") and find(w, pyatspi.ROLE_TABLE) is not None), None))
    # The tool reads the page; the entries come when it answers.
    wait_for("the list's entries", lambda: any(
        "Three clips" in (cell.name or "") for cell in iter_cells(formats)), 90)
    # Entry 2 ticked through its own action, as a screen reader's user would tick it.
    second = next(cell for cell in iter_cells(formats) if cell.name == "Three clips (2)")
    action = second.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Toggle" in names:
        action.doAction(names.index("Toggle"))
    time.sleep(0.5)
    out_cells.clear()
    dump(f"Formats ('{formats.name}')", formats)
    entries = [cell for cell in out_cells if cell[0].startswith("Three clips")]
    close(app, formats, formats.name)

    print("\n===== findings =====")
    total = 0
    for title, unnamed in findings.items():
        print(f"{title}: {len(unnamed)} unnamed interactive control(s)")
        for path in unnamed:
            print(f"  {path}")
        total += len(unnamed)
    checkable = sum(1 for _, c, _ in entries if c)
    ticked = [name for name, _, checked in entries if checked]
    print(f"list entries: {len(entries)}, checkable: {checkable}, ticked: {ticked}")
    bad_entries = len(entries) != 3
    if checkable != len(entries):
        if boxes and not any(boxes):
            # The bridge says nothing of checkability for any control, tick boxes included:
            # there is nothing the program can add.
            print("  note: this Qt's bridge conveys no checkable state at all (tick boxes neither)")
        else:
            bad_entries = True
    if ticked != ["Three clips (2)"]:
        print("  note: the entry ticked by its Toggle action does not read as ticked here")
    if bad_entries:
        print("  the list's entries are not offered as boxes to tick")
    return 1 if total or bad_entries else 0


def iter_all(node):
    for child in node:
        if child is not None:
            yield child
            yield from iter_all(child)


def iter_cells(node):
    if node.getRole() == pyatspi.ROLE_TABLE_CELL:
        yield node
    for child in node:
        if child is not None:
            yield from iter_cells(child)


if __name__ == "__main__":
    sys.exit(main())
