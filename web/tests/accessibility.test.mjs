// The page as a screen reader reads it, in Japanese and English: a list box of 32 rows named
// by their place and what they hold, the cursor row its focus, after keys, clicks and the page
// buttons; what each command changed said once, in the desktop window's words, before the
// cursor row becomes the active descendant, which names it where it moves; the counters
// with their captions, the small buttons by what they do, a level-one heading, the message
// box's text as its description; and nothing axe-core finds, before and after a message box.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {describe, test} from "node:test";
import {axeFindings, readElement, readRows, readTexts} from "./support/accessibility.mjs";
import {EditorPage} from "./support/editor.mjs";
import {temporaryFolder} from "./support/folders.mjs";
import {useBrowserAndSite} from "./support/session.mjs";

const session = useBrowserAndSite();

// What the desktop window reads in each language (messages/AccessibleText).
const kWords = {
    en: {
        languages: ["en-US", "en"],
        list: "chart",
        row: (measure, step, holds) => `step ${step} of measure ${measure}: ${holds}`,
        holds: (value) => (value === 0 ? "empty" : value <= 4 ? `lane ${value}` : `value ${value}`),
        and: ", ",
        buttons: {
            cmdBack: "previous page",
            cmdNext: "next page",
            cmdBackM: "shorten the chart by two measures",
            cmdNextM: "lengthen the chart by two measures",
        },
    },
    ja: {
        languages: ["ja-JP", "ja"],
        list: "譜面",
        row: (measure, step, holds) => `第 ${measure} 小節の第 ${step} ステップ: ${holds}`,
        holds: (value) => (value === 0 ? "なし" : value <= 4 ? `レーン ${value}` : `値 ${value}`),
        and: "、",
        buttons: {
            cmdBack: "前の 2 小節を表示する",
            cmdNext: "次の 2 小節を表示する",
            cmdBackM: "譜面を 2 小節短くする",
            cmdNextM: "譜面を 2 小節長くする",
        },
    },
};
const kTitle = "QuorltoHTML 譜面入力簡易エディタ";

// The names of the 32 rows of a page whose first measure is `first`, where `steps` gives the
// step value of each row that holds one.
function rowNames(words, first, steps) {
    return Array.from({length: 32}, (_, row) => words.row(first + Math.floor(row / 16), (row % 16) + 1, words.holds(steps[row] ?? 0)));
}

// The middle of lane 3 of a row box, and a place on the box for the right button.
const kLane3 = 94;

// One session, step by step, and the page as read after each: the first measure shown, the
// steps of the rows that hold one, the cursor row, the counters, and what is said (the parts
// of one sentence; `row(n)` is page row n's name as it reads now). The cursor row is said only
// where the active descendant stays on its row, and a page button hands the focus back to the
// page, which a screen reader says with its cursor row.
const kSession = [
    {does: "the page at start", act: async () => {}, first: 1, steps: {}, cursor: 0, now: 1, max: 3, said: () => []},
    {
        does: "Z, then X",
        act: async (editor) => {
            await editor.press("KeyZ");
            await editor.press("KeyX");
        },
        first: 1,
        steps: {0: 1, 1: 2},
        cursor: 2,
        now: 1,
        max: 3,
        said: (row) => [row(1)],
    },
    {does: "Down", act: (editor) => editor.press("ArrowDown"), first: 1, steps: {0: 1, 1: 2}, cursor: 3, now: 1, max: 3, said: () => []},
    {
        does: "a click on lane 3 of another row",
        act: (editor) => editor.clickRow(5, kLane3),
        first: 1,
        steps: {0: 1, 1: 2, 5: 3},
        cursor: 3,
        now: 1,
        max: 3,
        said: (row) => [row(5), row(3)],
    },
    {
        does: "a right click",
        act: (editor) => editor.clickRow(0, kLane3, "right"),
        first: 1,
        steps: {1: 2, 5: 3},
        cursor: 3,
        now: 1,
        max: 3,
        said: (row) => [row(0), row(3)],
    },
    {
        does: "next page on the last page, which changes nothing",
        act: (editor) => editor.click("cmdNext"),
        first: 1,
        steps: {1: 2, 5: 3},
        cursor: 3,
        now: 1,
        max: 3,
        said: () => [],
    },
    {
        does: "lengthen",
        act: (editor) => editor.click("cmdNextM"),
        first: 1,
        steps: {1: 2, 5: 3},
        cursor: 3,
        now: 1,
        max: 5,
        said: () => ["Max: 5"],
    },
    {
        does: "next page",
        act: (editor) => editor.click("cmdNext"),
        first: 3,
        steps: {},
        cursor: 3,
        now: 3,
        max: 5,
        said: () => ["Now: 3"],
    },
    {
        does: "previous page",
        act: (editor) => editor.click("cmdBack"),
        first: 1,
        steps: {1: 2, 5: 3},
        cursor: 3,
        now: 1,
        max: 5,
        said: () => ["Now: 1"],
    },
    {
        does: "shorten",
        act: (editor) => editor.click("cmdBackM"),
        first: 1,
        steps: {1: 2, 5: 3},
        cursor: 3,
        now: 1,
        max: 3,
        said: () => ["Max: 3"],
    },
    {
        does: "Right on the last page",
        act: (editor) => editor.press("ArrowRight"),
        first: 3,
        steps: {},
        cursor: 3,
        now: 3,
        max: 5,
        said: (row) => ["Now: 3", "Max: 5", row(3)],
    },
    {
        does: "a step key on the page's last row, which writes, then turns the page and grows the chart",
        act: async (editor) => {
            for (let row = 3; row < 31; ++row) await editor.press("ArrowDown");
            await editor.press("KeyZ");
        },
        first: 5,
        steps: {},
        cursor: 0,
        now: 5,
        max: 7,
        said: (row, words) => [words.row(4, 16, words.holds(1)), "Now: 5", "Max: 7"],
    },
];

async function said(editor) {
    return editor.page.$eval('[role="status"]', (status) => status.textContent);
}

// What the page tells a screen reader as `act` runs, in order: "status" for a new sentence,
// "cursor" where the cursor row becomes the active descendant.
async function told(editor, act) {
    await editor.page.evaluate(() => {
        window.quorlTold = [];
        const list = document.querySelector('[role="listbox"]');
        window.quorlHeard = (records) => {
            for (const record of records) {
                const what = record.target === list ? "cursor" : "status";
                if (window.quorlTold.at(-1) !== what) window.quorlTold.push(what);
            }
        };
        // One observer for both, which hears them in the order they changed.
        window.quorlObserver = new MutationObserver(window.quorlHeard);
        window.quorlObserver.observe(document.querySelector('[role="status"]'), {childList: true, characterData: true, subtree: true});
        window.quorlObserver.observe(list, {attributeFilter: ["aria-activedescendant"]});
    });
    await act();
    return editor.page.evaluate(() => {
        window.quorlHeard(window.quorlObserver.takeRecords());
        window.quorlObserver.disconnect();
        return window.quorlTold;
    });
}

describe("accessibility", () => {
    for (const [language, words] of Object.entries(kWords)) {
        test(`${language}: the rows, the cursor row's focus and what is said, after keys, clicks and the page buttons`, async () => {
            const editor = await EditorPage.open(session.browser, session.site.url, {languages: words.languages});
            for (const step of kSession) {
                await step.act(editor);
                const rows = rowNames(words, step.first, step.steps);
                assert.deepEqual(
                    await readRows(editor.page),
                    {role: "listbox", name: words.list, focused: true, rows, cursorRow: step.cursor},
                    step.does,
                );
                assert.equal(await said(editor), step.said((row) => rows[row], words).join(words.and), step.does);
                // The counters are read with their captions, never as bare numbers.
                const texts = await readTexts(editor.page);
                for (const [caption, value] of [
                    ["Now:", step.now],
                    ["Max:", step.max],
                ]) {
                    assert.ok(texts.includes(`${caption} ${value}`), `${step.does}: ${caption} ${value} in ${texts}`);
                    assert.ok(!texts.includes(String(value)) && !texts.includes(caption), `${step.does}: ${texts}`);
                }
            }
            assert.deepEqual(editor.errors, []);
            await editor.close();
        });

        test(`${language}: what a key wrote is said before the cursor row becomes the active descendant`, async () => {
            const editor = await EditorPage.open(session.browser, session.site.url, {languages: words.languages});
            assert.deepEqual(await told(editor, () => editor.press("KeyZ")), ["status", "cursor"]);
            assert.equal(await said(editor), words.row(1, 1, words.holds(1)));
            assert.deepEqual(await told(editor, () => editor.press("ArrowDown")), ["status", "cursor"]);
            assert.equal(await said(editor), "", "a move alone: the active descendant names the row");
            assert.deepEqual(await told(editor, () => editor.click("cmdNextM")), ["status"]);
            assert.equal(await said(editor), "Max: 5", "the focus comes back to the page, which names the cursor row");
            assert.deepEqual(editor.errors, []);
            await editor.close();
        });

        test(`${language}: the controls are named by what they do, under a level-one heading`, async () => {
            const editor = await EditorPage.open(session.browser, session.site.url, {languages: words.languages});
            for (const [id, name] of Object.entries(words.buttons)) {
                assert.deepEqual(await readElement(editor.page, `#${id}`), {role: "button", name, description: "", level: undefined}, id);
                // The caption stays as the window shows it.
                assert.match(await editor.page.$eval(`#${id}`, (button) => button.textContent), /^[<>]$/);
            }
            for (const [id, caption] of [
                ["txtSong", "Song:"],
                ["txtChara", "Charactor:"],
                ["txtPart", "Part:"],
            ]) {
                assert.deepEqual(await readElement(editor.page, `#${id}`), {
                    role: "textbox",
                    name: caption,
                    description: "",
                    level: undefined,
                });
            }
            assert.deepEqual(await readElement(editor.page, "main h1"), {role: "heading", name: kTitle, description: "", level: 1});
            // The heading is for the screen reader alone: it takes no room on the screen.
            const box = await editor.page.$eval(
                "main h1",
                (heading) => heading.getBoundingClientRect().width * heading.getBoundingClientRect().height,
            );
            assert.ok(box <= 1, `the heading covers ${box} square pixels`);
            await editor.close();
        });

        test(`${language}: an opened chart's rows read as the file has them`, async (t) => {
            const folder = temporaryFolder(t, "accessibility");
            const chart = path.join(folder, "seven.txt");
            fs.writeFileSync(chart, "Song\r\nChara\r\nPart\r\n 4 \r\n1270000000000000\r\n0000000000000004\r\n");
            const editor = await EditorPage.open(session.browser, session.site.url, {languages: words.languages});
            await editor.press("ArrowDown");
            await editor.openThroughInput(chart);
            await editor.waitForTexts();
            await editor.waitForThePage();
            const rows = rowNames(words, 1, {0: 1, 1: 2, 2: 7, 31: 4});
            assert.deepEqual(await readRows(editor.page), {role: "listbox", name: words.list, focused: true, rows, cursorRow: 1});
            await editor.close();
        });

        test(`${language}: axe-core finds nothing, before, during and after a message box, which is read with its text`, async () => {
            const editor = await EditorPage.open(session.browser, session.site.url, {languages: words.languages});
            // The four small buttons' captions are symbols, "<" and ">", which axe cannot tell
            // are or are not in their names: it leaves them for a person to judge.
            const undecided = ["label-content-name-mismatch: #cmdBack, #cmdNext, #cmdNextM, #cmdBackM"];
            assert.deepEqual(await axeFindings(editor.page), {violations: [], incomplete: undecided}, "at start");

            await editor.typeInto("txtSong", "歌🎵");
            await editor.click("cmdSave");
            await editor.waitForMessage();
            const message = await editor.message();
            assert.match(message, /U\+1F3B5/);
            assert.deepEqual(await readElement(editor.page, "#messageBox"), {
                role: "alertdialog",
                name: "QuorltoHTML",
                description: message.replace(/\s+/g, " "),
                level: undefined,
            });
            assert.deepEqual(await axeFindings(editor.page), {violations: [], incomplete: []}, "with the message box");

            await editor.dismissMessage();
            assert.equal((await readRows(editor.page)).focused, true);
            assert.deepEqual(await axeFindings(editor.page), {violations: [], incomplete: undecided}, "after the message box");
            await editor.close();
        });
    }
});
