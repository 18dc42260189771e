#!/usr/bin/env python3
"""The installer under Wine, in a prefix of its own made afresh: installed silently
(/S), it leaves the program, its Start menu entry and its entry among the installed
apps; the program it installed opens its window on a virtual screen; uninstalled
silently by the command that entry gives, all three are gone and the player's saves,
there before the install, are as they were.
usage: installer.py WINE64 XDOTOOL SETUP_EXE PROGRAM_EXE PREFIX
"""
import os
import pathlib
import pwd
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "bench"))
import xvfb  # noqa: E402

UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Varnok"
SAVES = "[save1]\nname=Вася\nstrength=5\n".encode()
WINDOW_WAIT = 60  # seconds: Wine's first window in a new prefix starts its services too


class Failure(Exception):
    pass


def expect(condition, what):
    if not condition:
        raise Failure(what)


class Prefix:
    def __init__(self, wine, path):
        self.wine = wine
        self.server = os.path.join(os.path.dirname(wine), "wineserver")
        self.env = dict(os.environ, WINEPREFIX=str(path), WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
        self.env.pop("DISPLAY", None)
        user = pwd.getpwuid(os.getuid()).pw_name
        self.home = path / "drive_c" / "users" / user
        self.windows_home = f"C:\\users\\{user}"

    def run(self, *args, display=None):
        env = dict(self.env, DISPLAY=display) if display else self.env
        done = subprocess.run([self.wine, *args], env=env, capture_output=True, timeout=120)
        # An installer or an uninstaller may hand on to a process of its own and end:
        # what it did is done once every process of the prefix has ended.
        subprocess.run([self.server, "-w"], env=self.env, timeout=120, check=True)
        return done

    def registry_values(self):
        done = self.run("reg", "query", UNINSTALL_KEY)
        if done.returncode != 0:
            return None
        values = {}
        for line in done.stdout.decode("utf-8", "replace").splitlines():
            found = re.match(r"\s+(\S+)\s+(REG_\w+)\s+(.*)$", line)
            if found:
                values[found.group(1)] = found.group(3).strip()
        return values


def window_opens(prefix, xdotool, program):
    with xvfb.display() as display:
        game = subprocess.Popen([prefix.wine, program], env=dict(prefix.env, DISPLAY=display),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            deadline = time.monotonic() + WINDOW_WAIT
            while time.monotonic() < deadline:
                found = subprocess.run([xdotool, "search", "--onlyvisible", "--classname", "varnok.exe"],
                                       env=dict(os.environ, DISPLAY=display), capture_output=True)
                if found.returncode == 0 and found.stdout.strip():
                    return True
                if game.poll() is not None:
                    raise Failure(f"the installed program ended with status {game.returncode} before its window")
                time.sleep(0.2)
            return False
        finally:
            subprocess.run([prefix.server, "-k"], env=prefix.env, timeout=60)
            game.wait(timeout=60)
            subprocess.run([prefix.server, "-w"], env=prefix.env, timeout=60)


def check(wine, xdotool, setup, program, path):
    version = re.fullmatch(r"varnok-(.+)-setup\.exe", setup.name)
    expect(version is not None, f"not an installer's name: {setup.name}")
    prefix = Prefix(wine, path)
    expect(prefix.run("wineboot", "--init").returncode == 0, "wineboot failed")
    saves = prefix.home / "AppData" / "Roaming" / "Varnok" / "Varnok.conf"
    saves.parent.mkdir(parents=True)
    saves.write_bytes(SAVES)
    installed = prefix.home / "AppData" / "Local" / "Programs" / "Varnok"
    shortcut = prefix.home / "AppData" / "Roaming" / "Microsoft" / "Windows" / "Start Menu" / "Programs" / "Varnok.lnk"
    windows_program = prefix.windows_home + r"\AppData\Local\Programs\Varnok\varnok.exe"
    uninstaller = prefix.windows_home + r"\AppData\Local\Programs\Varnok\uninstall.exe"

    done = prefix.run(str(setup), "/S")
    expect(done.returncode == 0, f"the install ended with status {done.returncode}")
    expect((installed / "varnok.exe").is_file(), f"no program installed: {sorted(os.listdir(prefix.home))}")
    expect((installed / "varnok.exe").read_bytes() == program.read_bytes(),
           "the installed program is not the one built")
    expect(sorted(os.listdir(installed)) == ["uninstall.exe", "varnok.exe"], f"installed: {os.listdir(installed)}")
    expect(shortcut.is_file(), "no Start menu entry")
    expect(windows_program.encode("utf-16-le") in shortcut.read_bytes()
           or windows_program.encode("ascii") in shortcut.read_bytes(), "the Start menu entry does not start the game")
    size = sum((installed / name).stat().st_size for name in os.listdir(installed))
    wanted = {
        "DisplayName": "Varnok",
        "DisplayVersion": version.group(1),
        "DisplayIcon": windows_program + ",0",
        "UninstallString": f'"{uninstaller}"',
        "QuietUninstallString": f'"{uninstaller}" /S',
        "EstimatedSize": f"0x{size // 1024:x}",  # whole KB, as the list shows them
        "NoModify": "0x1",
        "NoRepair": "0x1",
    }
    values = prefix.registry_values()
    expect(values is not None, "no entry among the installed apps")
    for name, value in wanted.items():
        expect(values.get(name) == value, f"the uninstall entry's {name} is {values.get(name)!r}, not {value!r}")

    expect(window_opens(prefix, xdotool, windows_program), f"the installed game showed no window in {WINDOW_WAIT} s")

    # As Windows' list of apps uninstalls it quietly: the command its entry gives.
    quoted = re.fullmatch(r'"([^"]+)"\s*(.*)', values["QuietUninstallString"])
    done = prefix.run(quoted.group(1), *quoted.group(2).split())
    expect(done.returncode == 0, f"the uninstall ended with status {done.returncode}")
    expect(not installed.exists(), f"left installed: {os.listdir(installed) if installed.exists() else ''}")
    expect(not shortcut.exists(), "the Start menu entry is left")
    expect(prefix.registry_values() is None, "the entry among the installed apps is left")
    expect(saves.read_bytes() == SAVES, "the saves changed or went with the uninstall")


def main(argv):
    if len(argv) != 6:
        print(__doc__, file=sys.stderr)
        return 2
    wine, xdotool = argv[1], argv[2]
    setup, program, path = (pathlib.Path(arg).resolve() for arg in argv[3:])
    shutil.rmtree(path, ignore_errors=True)
    try:
        check(wine, xdotool, setup, program, path)
    except (Failure, OSError, subprocess.SubprocessError, RuntimeError) as fault:
        print(f"installer: {fault}", file=sys.stderr)
        return 1
    shutil.rmtree(path, ignore_errors=True)
    print("installed, started and uninstalled silently; the saves kept")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
