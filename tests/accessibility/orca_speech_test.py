"""What Orca says as a blind author works the editor, word for word: the window coming up, the
step keys, the arrows, Tab through every stop of the window and the four page buttons, in
English and in Japanese; what each key did, then where the cursor is, each said once. Orca runs
headless, with speech-dispatcher's dummy module and libao's null driver, and a customization of
its own preferences records each spoken string. Run inside screen-reader-session with the
editor's path."""

import os
import re
import signal
import subprocess
import sys
import tempfile
import unittest

from desktop import Editor, editor_environment, wait_for

PROGRAM = None
SPOKEN = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: \{.*\})?$")

# Orca's own words, in the language it runs in (its catalogue has no Japanese for the list).
ORCA = {
    "en": {"list": "List with 32 items.", "button": "push button", "text": "text", "shift": "left shift "},
    "ja": {"list": "List with 32 item.", "button": "プッシュボタン", "text": "テキスト", "shift": "left shift "},
}
EDITOR = {
    "en": {
        "page": "chart.",
        "row": lambda measure, step, holds: f"step {step} of measure {measure}: {holds}",
        "empty": "empty",
        "lane": lambda lane: f"lane {lane}",
        "and": ", ",
        "buttons": ["previous page", "next page", "lengthen the chart by two measures", "shorten the chart by two measures"],
        "stop": lambda stop: f"stop {stop} of 37 on the chart",
        "controls follow": "then the buttons and text boxes",
    },
    "ja": {
        "page": "譜面.",
        "row": lambda measure, step, holds: f"第 {measure} 小節の第 {step} ステップ: {holds}",
        "empty": "なし",
        "lane": lambda lane: f"レーン {lane}",
        "and": "、",
        "buttons": ["前の 2 小節を表示する", "次の 2 小節を表示する", "譜面を 2 小節長くする", "譜面を 2 小節短くする"],
        "stop": lambda stop: f"譜面表示の 37 か所中 {stop} か所目",
        "controls follow": "次はボタンとテキストボックス",
    },
}
TITLE = "QuorltoHTML 譜面入力簡易エディタ."


def script(language):
    """The keys pressed, each with what Orca says to them, in order: what a key did, then where the
    cursor is, each once."""
    orca, words = ORCA[language], EDITOR[language]
    row, empty, lane = words["row"], words["empty"], words["lane"]

    def said(*parts):
        return words["and"].join(parts) + "."

    def entering(cursor):
        return [words["page"], orca["list"], cursor + "."]

    buttons = dict(zip(["previous page", "next page", "lengthen", "shorten"], words["buttons"]))

    def arriving_at(stop, cursor):
        """What Orca says as the focus comes to `stop` (a number: another of the page's image
        boxes, by its place in Tab order) while the cursor row is `cursor`."""
        if stop == 35:
            return [said(words["stop"](stop), words["controls follow"])]
        if isinstance(stop, int):
            return [said(words["stop"](stop))]
        if stop == "entering the page":
            return entering(cursor)
        if stop.endswith(":"):
            return [f"{stop} {orca['text']}."]
        return [f"{buttons.get(stop, stop)} {orca['button']}."]

    steps = [
        ("focus the window", None, [TITLE] + entering(row(1, 1, empty))),
        ("Z", "z", ["z ", said(row(1, 1, lane(1))), said(row(1, 2, empty))]),
        ("X", "x", ["x ", said(row(1, 2, lane(2))), said(row(1, 3, empty))]),
        ("Up", "Up", [said(row(1, 2, lane(2)))]),
        ("Right, on the last page", "Right", [said("Now: 3", "Max: 5", row(3, 2, empty))]),
        ("Up", "Up", [said(row(3, 1, empty))]),
        ("Up, off the top of the page", "Up", [said("Now: 1"), said(row(2, 16, empty))]),
        ("C, on the page's last row", "c", ["c ", said(row(2, 16, lane(3)), "Now: 3"), said(row(3, 1, empty))]),
        ("Left", "Left", [said("Now: 1", row(1, 1, lane(1)))]),
    ]
    # Tab once around the window from the first row box: the page's 37 image boxes (32 rows, 3
    # bars, 2 markers) each say their place in Tab order, the 35th that the buttons and text
    # boxes come next.
    cursor = row(1, 1, lane(1))
    around = list(range(2, 36)) + ["previous page", "next page", "lengthen", "shorten", "Song:", "Charactor:", "Part:", "Open",
                                   "Save", "entering the page", 37, "HTML", "entering the page"]
    steps += [(f"Tab to {stop}", "Tab", ["tab "] + arriving_at(stop, cursor)) for stop in around]
    # The page buttons, each pressed with Space after Shift+Tab from the page back to it; each
    # says what it changed, then gives the page the focus back.
    back = ["HTML", "entering the page", 36, "Save", "Open", "Part:", "Charactor:", "Song:", "shorten", "lengthen", "next page",
            "previous page"]
    presses = [("lengthen", cursor, "Max: 7"), ("next page", row(3, 1, empty), "Now: 3"), ("previous page", cursor, "Now: 1"),
               ("shorten", cursor, "Max: 5")]
    for target, landing, change in presses:
        steps += [(f"Shift+Tab to {stop}", "shift+Tab", [orca["shift"]] + arriving_at(stop, cursor))
                  for stop in back[:back.index(target) + 1]]
        steps.append((f"Space on {target}", "space", ["space ", said(change)] + entering(landing)))
        cursor = landing
    return steps


class Orca:
    """Orca on the session's accessibility bus, its speech recorded line by line."""

    def __init__(self, home, env):
        self.log = os.path.join(home, "speech.log")
        settings = os.path.join(home, "orca")
        os.makedirs(settings)
        os.makedirs(os.path.join(home, ".config", "speech-dispatcher"), exist_ok=True)
        with open(os.path.join(home, ".libao"), "w") as f:
            f.write("default_driver=null\n")
        with open(os.path.join(home, ".config", "speech-dispatcher", "speechd.conf"), "w") as f:
            f.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\nAudioOutputMethod "libao"\n')
        with open(os.path.join(settings, "orca-customizations.py"), "w") as f:
            f.write("import logging\n"
                    f"recorded = logging.FileHandler({self.log!r}, encoding='utf-8')\n"
                    "recorded.setFormatter(logging.Formatter('%(message)s'))\n"
                    "logging.getLogger('speech').addHandler(recorded)\n")
        self.read = 0
        # Orca refuses to start beside another Orca of the same user and says so on its output.
        self.output = open(os.path.join(home, "orca.out"), "w+")
        self.process = subprocess.Popen(["orca", "-u", settings], env=env, stdout=self.output, stderr=subprocess.STDOUT,
                                        start_new_session=True)
        self.expect("Orca to start", ["Screen reader on."])

    def spoken(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8") as f:
            lines = [SPOKEN.match(line.rstrip("\n")) for line in f]
        return [match.group(1) for match in lines if match]

    def expect(self, what, lines, seconds=30.0):
        """Waits until Orca said as many lines as `lines` after the last ones, and gives them."""
        def said_or_gone():
            if self.process.poll() is not None:
                self.output.seek(0)
                raise AssertionError(f"Orca ended with status {self.process.returncode} ({what}): {self.output.read().strip()}")
            return len(self.spoken()) >= self.read + len(lines)

        wait_for(f"Orca to say {lines} ({what})", said_or_gone, seconds)
        said = self.spoken()[self.read:self.read + len(lines)]
        self.read += len(lines)
        return said

    def rest(self):
        """Quits and gives what it said since the last expected lines, up to its goodbye."""
        os.killpg(self.process.pid, signal.SIGTERM)
        try:
            wait_for("Orca to say goodbye", lambda: "Screen reader off." in self.spoken()[self.read:], 30.0)
        finally:
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
        rest = self.spoken()[self.read:]
        return rest[:rest.index("Screen reader off.")]


class OrcaSpeaks(unittest.TestCase):
    maxDiff = None

    def run_in(self, language):
        with tempfile.TemporaryDirectory() as scratch:
            env = dict(os.environ)
            if language == "ja":
                # Orca's own words follow the C library's locale: make a Japanese one.
                locales = os.path.join(scratch, "locales")
                os.makedirs(locales)
                made = subprocess.run(["localedef", "-i", "ja_JP", "-f", "UTF-8", os.path.join(locales, "ja_JP.UTF-8")],
                                      capture_output=True, text=True)
                self.assertTrue(os.path.isdir(os.path.join(locales, "ja_JP.UTF-8")), made.stderr)
                env.update(LOCPATH=locales, LANG="ja_JP.UTF-8", LANGUAGE="ja")
            else:
                env.update(LANG="C.UTF-8", LANGUAGE="en")
            home = os.path.join(scratch, "home")
            os.makedirs(home)
            env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
            orca = Orca(home, env)
            editor_env = editor_environment(language, accessibility_always_on=False)
            editor_env.update({k: env[k] for k in ("HOME", "XDG_CONFIG_HOME") if k in env})
            if "LOCPATH" in env:
                editor_env["LOCPATH"] = env["LOCPATH"]
            editor = Editor(PROGRAM, editor_env)
            try:
                for what, key, expected in script(language):
                    if key is None:
                        editor.focus()
                    else:
                        editor.key(key)
                    self.assertEqual(orca.expect(what, expected), expected, what)
                self.assertEqual(orca.rest(), [], "said after the last key")
            finally:
                editor.stop()
                if orca.process.poll() is None:
                    os.killpg(orca.process.pid, signal.SIGKILL)

    def test_english(self):
        self.run_in("en")

    def test_japanese(self):
        self.run_in("ja")


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
