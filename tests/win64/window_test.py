#!/usr/bin/env python3
"""The Windows window under Wine on a virtual X screen of its own.

In a Wine prefix of the test's own at the given DPI (LogPixels): every visible control
of every screen at its designed place and size within a pixel, a message box titled
"Varnok" with one OK, a whole fight by clicks and one by the keyboard from the hub back
to the hub with the sheet settled, Esc closing nothing; a screenshot of every screen
is left in the shots folder. The fighter comes from a save the driver writes at the
player's place, and the window's own save is read back from there.
usage: window_test.py --wine WINE64 --game VARNOK_EXE --probe PROBE_EXE --driver DRIVER_EXE
                      --dpi N --prefix DIR --shots DIR
"""
import argparse
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import ImageGrab


class Fault(Exception):
    pass


class Session:
    def __init__(self, args):
        self.args = args
        self.env = dict(os.environ, WINEPREFIX=args.prefix, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=")
        self.shots = pathlib.Path(args.shots)
        self.wineserver = str(pathlib.Path(args.wine).with_name("wineserver"))

    def run(self, *words, check=True, stdin=None):
        # Into a file, not a pipe: what Wine starts beside the program (its server, its
        # desktop) would hold a pipe open after the program has ended.
        with tempfile.TemporaryFile() as out:
            code = subprocess.run(list(words), env=self.env, stdin=stdin or subprocess.DEVNULL, stdout=out,
                                  stderr=subprocess.STDOUT, timeout=120).returncode
            out.seek(0)
            done = subprocess.CompletedProcess(words, code, out.read().decode("utf-8", "replace"))
        if check and done.returncode != 0:
            raise Fault(f"{' '.join(words[1:])}: exit {done.returncode}: {done.stdout}")
        return done

    def probe(self, *words, check=True):
        return self.run(self.args.wine, self.args.probe, *words, check=check).stdout.strip()

    def prepare_prefix(self):
        if not (pathlib.Path(self.args.prefix) / "system.reg").exists():
            self.run(self.args.wine, "wineboot", "--init")
        for key in (r"HKCU\Control Panel\Desktop",
                    r"HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts"):
            self.run(self.args.wine, "reg", "add", key, "/v", "LogPixels", "/t", "REG_DWORD",
                     "/d", str(self.args.dpi), "/f")
        self.run(self.wineserver, "-w")

    def wait(self, what, probe_words, want, seconds=20):
        end = time.monotonic() + seconds
        got = ""
        while time.monotonic() < end:
            got = self.probe(*probe_words, check=False)
            if want(got):
                return got
            time.sleep(0.2)
        raise Fault(f"waiting for {what}: last saw {got!r}")

    def screen(self):
        return self.probe("screen", check=False).split(" ")[0]

    def wait_screen(self, form, seconds=20):
        self.wait(f"screen {form}", ["screen"], lambda got: got.split(" ")[0] == form, seconds)
        time.sleep(0.3)  # the frame drawn

    def state(self, control):
        return self.probe("state", control)

    def visible(self, control):
        return self.state(control).startswith("visible 1")

    def text(self, control):
        return self.state(control).split(" text ", 1)[1] if " text " in self.state(control) else ""

    def click(self, control):
        x, y = self.probe("where", control).split()
        subprocess.run([self.args.xdotool, "mousemove", x, y, "click", "1"], env=self.env, check=True)
        time.sleep(0.25)

    def key(self, *keys):
        subprocess.run([self.args.xdotool, "key", "--delay", "60", *keys], env=self.env, check=True)
        time.sleep(0.25)

    def focus_on(self, control, limit=30):
        for _ in range(limit):
            if self.probe("focus") == control:
                return
            self.key("Tab")
        raise Fault(f"Tab never reached {control}: ends on {self.probe('focus')!r}")

    def shot(self, name):
        self.shots.mkdir(parents=True, exist_ok=True)
        screen = ImageGrab.grab(xdisplay=self.env["DISPLAY"])
        frame = self.probe("frame", check=False).split()
        if len(frame) == 4:
            screen = screen.crop(tuple(int(n) for n in frame))
        screen.save(self.shots / f"{name}.png")

    def check_rects(self, stop):
        done = self.run(self.args.wine, self.args.probe, "rects", check=False)
        print(f"{stop}: {done.stdout.strip()}")
        if done.returncode != 0:
            raise Fault(f"{stop}: controls away from their design rows:\n{done.stdout}")

    def visit(self, stop):
        self.check_rects(stop)
        self.shot(stop)


def store_file(s):
    """The player's save file as the game finds it, %APPDATA%\\Varnok\\Varnok.conf."""
    appdata = s.run(s.args.wine, "cmd", "/c", "echo %APPDATA%").stdout.strip()
    return appdata + "\\Varnok\\Varnok.conf"


def save_a_fighter(s, path):
    """A fighter who passes every gate, saved in slot 1 by the driver, as a game would."""
    script = "set kill 50\nset money 9999\nset heals 999\nclick Command6\nclick Command8\n"
    with tempfile.TemporaryFile() as commands:
        commands.write(script.encode())
        commands.seek(0)
        s.run(s.args.wine, s.args.driver, "--store", path, stdin=commands)


def load_the_fighter(s):
    s.click("Command7")
    s.wait("the slot panel", ["state", "Command8"], lambda got: got.startswith("visible 1"))
    s.visit("menu-slots")
    s.click("Command8")
    s.wait("the loaded fighter", ["state", "kill"], lambda got: got.endswith("text 50"))


def save_in_the_window(s, path):
    s.click("Command6")
    s.wait("the slot panel", ["state", "Command8"], lambda got: got.startswith("visible 1"))
    s.click("Command8")
    kills = s.text("kill")
    unix = s.run(s.args.wine, "winepath", "-u", path).stdout.strip()
    saved = pathlib.Path(unix).read_text(encoding="utf-8")
    if f"kill={kills}\n" not in saved:
        raise Fault(f"the window's save has not kill={kills}:\n{saved}")
    print(f"saved to {path}: kill={kills}")


def sheet(s):
    return {name: s.text(name) for name in ("exp", "kill", "money", "heals")}


def settled(s, before, how):
    """Back on the hub, the fight's outcome is on the sheet."""
    s.wait_screen("menu")
    after = sheet(s)
    if after == before:
        raise Fault(f"the sheet after a fight by {how} is as it was: {after}")
    print(f"fight by {how}: {before} -> {after}")


def fight_by_clicks(s):
    before = sheet(s)
    s.click("Command4")
    s.wait_screen("Bar")
    s.visit("Bar")
    s.click("Command2")
    s.wait_screen("Fight")
    s.visit("Fight")
    for _ in range(80):
        if s.visible("Command2"):
            break
        s.click("Command1")
    else:
        raise Fault("the fight by clicks never ended")
    s.shot("Fight-over")
    s.click("Command2")
    settled(s, before, "clicks")


# The hub's keyboard order as designed, less the slot buttons of its closed panel.
HUB_TAB_ORDER = ["plname", "Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7",
                 "Command10", "Command11", "Command12"]


def tab_order(s):
    s.focus_on("plname")
    seen = []
    for _ in range(len(HUB_TAB_ORDER)):
        seen.append(s.probe("focus"))
        s.key("Tab")
    back = s.probe("focus")
    s.key("shift+Tab")
    if seen != HUB_TAB_ORDER or back != "plname" or s.probe("focus") != "Command12":
        raise Fault(f"the hub's Tab order {seen}, then {back}: designed {HUB_TAB_ORDER}, round again")
    print(f"hub Tab order: {' '.join(seen)}")


def fight_by_keys(s):
    tab_order(s)
    before = sheet(s)
    s.focus_on("Command4")
    s.key("Return")
    s.wait_screen("Bar")
    s.key("Escape")
    if s.screen() != "Bar":
        raise Fault("Esc left the Bar")
    s.focus_on("Command2")
    s.key("space")
    s.wait_screen("Fight")
    # One Tab stop for the strike options, the arrows move within them and pick.
    s.focus_on("Option1")
    s.key("Down")
    if s.probe("focus") != "Option2" or "checked 1" not in s.state("Option2"):
        raise Fault(f"Down in the strike options: focus {s.probe('focus')}, {s.state('Option2')}")
    s.key("Up")
    for _ in range(80):
        if s.visible("Command2"):
            break
        s.focus_on("Command1")
        s.key("Return")
    else:
        raise Fault("the fight by keys never ended")
    s.focus_on("Command2")
    s.key("Return")
    settled(s, before, "keys")


def message_box(s):
    s.click("Command10")
    box = s.wait("the message box", ["message"], lambda got: got.startswith("title"))
    print(f"message box: {box}")
    if not box.startswith("title [Varnok] owned 1 modal 1:") or box.count("[Button ") != 1 or "[Button OK]" not in box:
        raise Fault(f"not a modal box titled Varnok with one OK: {box}")
    s.shot("menu-message")
    s.key("Return")
    s.wait("the box to close", ["message"], lambda got: got == "no message box")


def locations(s):
    for button, form in (("Command5", "Centre"), ("Command12", "Klub"), ("Command11", "Arena")):
        s.click(button)
        s.wait_screen(form)
        s.visit(form)
        s.click("Command1")
        s.wait_screen("menu")


def start_server(xvfb, log):
    """An Xvfb on a display it picks, and that display's name. Several starting at once
    on one machine can meet over a display number; the one that loses it may end before
    it has told its number (seen in a fresh root: "server already running", then "Cannot
    write display number"). Such a start, which nothing has used yet, is made again."""
    for attempt in range(3):
        read, write = os.pipe()
        server = subprocess.Popen([xvfb, "-displayfd", str(write), "-screen", "0", "1600x1200x24", "-nolisten",
                                   "tcp",
                                   # No reset when the last client leaves, which a client
                                   # connecting in that moment would not survive.
                                   "-noreset"],
                                  pass_fds=[write], stdout=log, stderr=subprocess.STDOUT)
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        time.sleep(0.2)
        if number and server.poll() is None:
            return server, ":" + number
        server.wait()
        print(f"Xvfb ended as it started ({server.returncode}); starting another", file=sys.stderr)
    raise SystemExit("Xvfb would not start: see " + log.name)


def main():
    parser = argparse.ArgumentParser()
    for option in ("--wine", "--game", "--probe", "--driver", "--prefix", "--shots"):
        parser.add_argument(option, required=True)
    parser.add_argument("--dpi", type=int, required=True)
    args = parser.parse_args()
    args.xdotool = shutil.which("xdotool")
    xvfb = shutil.which("Xvfb")
    if not args.xdotool or not xvfb:
        print("Xvfb and xdotool are needed: install the Debian packages xvfb and xdotool", file=sys.stderr)
        return 1
    s = Session(args)
    s.shots.mkdir(parents=True, exist_ok=True)
    server_log = open(s.shots / "xvfb.log", "w")
    server, s.env["DISPLAY"] = start_server(xvfb, server_log)
    game = None
    try:
        s.prepare_prefix()
        path = store_file(s)
        save_a_fighter(s, path)
        game = subprocess.Popen([args.wine, args.game], env=s.env, stdin=subprocess.DEVNULL)
        s.wait_screen("menu", seconds=60)
        s.visit("menu")
        message_box(s)
        load_the_fighter(s)
        locations(s)
        fight_by_clicks(s)
        fight_by_keys(s)
        save_in_the_window(s, path)
        print(f"screenshots in {s.shots}")
        return 0
    except Fault as fault:
        if server.poll() is not None:
            server_log.flush()
            said = pathlib.Path(server_log.name).read_text(errors="replace").strip() or "nothing"
            print(f"FAIL at {args.dpi} dpi: the X server ended ({server.returncode}), saying:\n{said}\n{fault}",
                  file=sys.stderr)
            return 1
        s.shot("at-fault")
        print(f"FAIL at {args.dpi} dpi: {fault}", file=sys.stderr)
        return 1
    finally:
        if game is not None:
            game.kill()
        subprocess.run([s.wineserver, "-k"], env=s.env, check=False)
        server.kill()
        server.wait()
        server_log.close()


if __name__ == "__main__":
    sys.exit(main())
