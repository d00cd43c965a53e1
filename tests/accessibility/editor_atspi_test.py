"""The editor as a screen reader reads it through AT-SPI, out of process, as Orca does: the tree
of the window, the names of its rows and controls, and the row that holds the focus after keys,
in English and in Japanese. Run inside screen-reader-session with the editor's path."""

import sys
import unittest

import pyatspi
from gi.repository import GLib

from desktop import Editor, editor_environment, wait_for

PROGRAM = None

NAMES = {
    "en": {
        "page": "chart",
        "rows": ["step 1 of measure 1: lane 1", "step 2 of measure 1: lane 2", "step 3 of measure 1: empty"],
        "row 17": "step 1 of measure 2: empty",
        "buttons": ["previous page", "next page", "shorten the chart by two measures", "lengthen the chart by two measures"],
    },
    "ja": {
        "page": "譜面",
        "rows": ["第 1 小節の第 1 ステップ: レーン 1", "第 1 小節の第 2 ステップ: レーン 2", "第 1 小節の第 3 ステップ: なし"],
        "row 17": "第 2 小節の第 1 ステップ: なし",
        "buttons": ["前の 2 小節を表示する", "次の 2 小節を表示する", "譜面を 2 小節短くする", "譜面を 2 小節長くする"],
    },
}


def pump():
    """Lets libatspi take in the events that came."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def descendants(root):
    for child in root:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def is_focused(accessible):
    return accessible.getState().contains(pyatspi.STATE_FOCUSED)


class EditorThroughAtSpi(unittest.TestCase):
    def run_in(self, language):
        names = NAMES[language]
        focused = []

        def listener(event):
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_LIST_ITEM:
                focused.append(event.source.getIndexInParent())

        pyatspi.Registry.registerEventListener(listener, "object:state-changed:focused")
        editor = Editor(PROGRAM, editor_environment(language, accessibility_always_on=True))
        try:
            desktop = pyatspi.Registry.getDesktop(0)
            app = wait_for("the editor on the accessibility bus",
                           lambda: next((a for a in desktop if a is not None and a.get_process_id() == editor.process.pid), None))
            frame = wait_for("its window", lambda: app.childCount and app[0])
            self.assertEqual(frame.name, "QuorltoHTML 譜面入力簡易エディタ")
            everything = list(descendants(frame))

            # The page: a list of its 32 rows, named by place and step; no nameless fillers.
            pages = [a for a in everything if a.getRole() == pyatspi.ROLE_LIST]
            self.assertEqual(len(pages), 1)
            page = pages[0]
            self.assertEqual(page.name, names["page"])
            self.assertEqual(page.childCount, 32)
            self.assertTrue(all(row.getRole() == pyatspi.ROLE_LIST_ITEM for row in page))
            self.assertEqual(page[16].name, names["row 17"])
            fillers = [a for a in everything if a.getRole() == pyatspi.ROLE_FILLER and not a.name and a.getIndexInParent() >= 0
                       and a.childCount == 0]
            self.assertEqual(fillers, [], "nameless fillers a screen reader would stop on")

            # The controls: the text boxes by their captions, the small buttons by what they do,
            # the counters with their captions.
            texts = [a.name for a in everything if a.getRole() == pyatspi.ROLE_TEXT]
            self.assertEqual(texts, ["Song:", "Charactor:", "Part:"])
            buttons = [a.name for a in everything if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
            self.assertEqual(buttons, names["buttons"] + ["Open", "Save", "HTML"])
            labels = [a.name for a in everything if a.getRole() == pyatspi.ROLE_LABEL]
            self.assertIn("Now: 1", labels)
            self.assertIn("Max: 3", labels)
            self.assertEqual(len([a for a in everything if a.getRole() == pyatspi.ROLE_STATUS_BAR]), 1)

            # Z then X: steps 1 and 2 written, the focus on step 3.
            editor.focus()
            wait_for("the first row to take the focus", lambda: is_focused(page[0]), pump=pump)
            editor.key("z")
            wait_for("the focus on step 2", lambda: is_focused(page[1]), pump=pump)
            editor.key("x")
            wait_for("the focus on step 3", lambda: is_focused(page[2]), pump=pump)
            self.assertEqual([page[i].name for i in range(3)], names["rows"])
            self.assertEqual([i for i in range(32) if is_focused(page[i])], [2])
            wait_for("the news of the focus on step 3", lambda: focused and focused[-1] == 2, pump=pump)
            self.assertEqual(focused, [0, 1, 2], "the rows that told of taking the focus")
        finally:
            editor.stop()
            pyatspi.Registry.deregisterEventListener(listener, "object:state-changed:focused")

    def test_english(self):
        self.run_in("en")

    def test_japanese(self):
        self.run_in("ja")


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
