// One behaviour, one core: a long random session of keys, clicks and buttons played on the
// page and natively through the chart library gives the same chart file and page, byte for
// byte. The seed is printed, and QUORL_PARITY_SEED plays a session again.
import assert from "node:assert/strict";
import {describe, test} from "node:test";
import {isChromium, takeDownload} from "./support/browser.mjs";
import {EditorPage} from "./support/editor.mjs";
import {replayNatively} from "./support/native.mjs";
import {useBrowserAndSite} from "./support/session.mjs";

const session = useBrowserAndSite();
const kEvents = 400;

// A small, seedable generator (mulberry32), so that a failing session can be played again.
function randomFrom(seed) {
    let state = seed >>> 0;
    const next = () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    return {
        below: (n) => Math.floor(next() * n),
        pick: (items) => items[Math.floor(next() * items.length)],
    };
}

// Keys as the driver presses them, with the virtual-key code the desktop gets for each: the
// table's keys, the numeric pad both ways, shifted digits and keys outside the table. The
// drivers' keyboards differ on the pad: Chromium's has Num Lock off (Shift gives the digits),
// Firefox's on (Shift gives the arrows), as Windows has it.
const numLock = (on, off) => (isChromium ? off : on);
const kKeys = [
    {key: "KeyZ", code: 90},
    {key: "KeyX", code: 88},
    {key: "KeyC", code: 67},
    {key: "KeyV", code: 86},
    {key: "KeyB", code: 66},
    {key: "Digit0", code: 48},
    {key: "Digit1", code: 49},
    {key: "Digit2", code: 50},
    {key: "Digit3", code: 51},
    {key: "Digit4", code: 52},
    {key: "Digit2", modifiers: ["Shift"], code: 50},
    {key: "KeyZ", modifiers: ["Shift"], code: 90},
    {key: "Numpad1", code: numLock(97, 35)},
    {key: "Numpad4", code: numLock(100, 37)},
    {key: "Numpad0", code: numLock(96, 45)},
    {key: "Numpad2", code: numLock(98, 40)},
    {key: "Numpad8", code: numLock(104, 38)},
    {key: "Numpad2", modifiers: ["Shift"], code: numLock(40, 98)},
    {key: "Numpad3", modifiers: ["Shift"], code: numLock(34, 99)},
    {key: "ArrowDown", code: 40},
    {key: "ArrowDown", code: 40},
    {key: "ArrowDown", code: 40},
    {key: "ArrowUp", code: 38},
    {key: "ArrowLeft", code: 37},
    {key: "ArrowRight", code: 39},
    {key: "KeyA", code: 65},
    {key: "KeyN", code: 78},
    {key: "Digit7", code: 55},
    {key: "Slash", code: 191},
];
const kButtons = [
    {id: "cmdBack", event: "back"},
    {id: "cmdNext", event: "next"},
    {id: "cmdBackM", event: "shorten"},
    {id: "cmdNextM", event: "lengthen"},
];
// Places along a row box: each lane's inside, the shared ends and the dead columns.
const kXs = [0, 1, 20, 38, 39, 57, 75, 76, 94, 112, 113, 131, 149];

function makeSession(random) {
    const events = [];
    for (let i = 0; i < kEvents; ++i) {
        const roll = random.below(100);
        if (roll < 60) events.push({kind: "key", ...random.pick(kKeys)});
        else if (roll < 88)
            events.push({
                kind: "mouse",
                row: random.below(32),
                button: random.pick(["left", "left", "right", "middle"]),
                x: random.pick(kXs),
            });
        else events.push({kind: "button", ...random.pick(kButtons)});
    }
    return events;
}

const kTexts = {song: "髙橋の ｷｬﾗｿﾝｸﾞ", character: "①番 ～ Ｍｉｘ", part: "ｴｷｽﾊﾟｰﾄ"};

describe("parity with the desktop", () => {
    test(`${kEvents} random events give the desktop's chart file and page`, async (t) => {
        const seed = Number(process.env.QUORL_PARITY_SEED ?? Date.now() % 1_000_000);
        t.diagnostic(`seed ${seed}`);
        const events = makeSession(randomFrom(seed));
        const editor = await EditorPage.open(session.browser, session.site.url);
        const lines = [];
        for (const event of events) {
            if (event.kind === "key") {
                await editor.press(event.key, event.modifiers ?? []);
                lines.push(`key ${event.code}`);
            } else if (event.kind === "mouse") {
                await editor.clickRow(event.row, event.x, event.button);
                lines.push(`mouse ${event.row} ${event.button} ${event.x}`);
            } else {
                await editor.click(event.id);
                lines.push(event.event);
            }
        }
        for (const [box, id] of [
            ["song", "txtSong"],
            ["character", "txtChara"],
            ["part", "txtPart"],
        ]) {
            await editor.typeInto(id, kTexts[box]);
            lines.push(`${box} ${kTexts[box]}`);
        }
        const desktop = replayNatively(lines);

        await editor.command("cmdSave");
        const chart = await takeDownload(session.downloads, "chart.txt");
        await editor.command("cmdHTML");
        const page = await takeDownload(session.downloads, "chart.html");
        if (!chart.equals(desktop.chart)) {
            const [web, native] = [chart, desktop.chart].map((bytes) => new TextDecoder("shift_jis").decode(bytes).split("\r\n"));
            const line = web.findIndex((text, i) => text !== native[i]);
            assert.fail(
                `the chart files differ (seed ${seed}) from line ${line + 1}: the page wrote ${web[line]}, the desktop ${native[line]}`,
            );
        }
        assert.ok(page.equals(desktop.page), `the pages differ (seed ${seed})`);
        assert.deepEqual(editor.errors, []);
        await editor.close();
    });
});
