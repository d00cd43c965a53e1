// The chart edited from the page: keys by the desktop's table, the mouse by lanes, the page
// and length buttons, as the screen shows them.
import assert from "node:assert/strict";
import {describe, test} from "node:test";
import {EditorPage} from "./support/editor.mjs";
import {useBrowserAndSite} from "./support/session.mjs";

const session = useBrowserAndSite();
const emptyRows = (filled) => [...filled, ...Array(32 - filled.length).fill(0)];

describe("editing", () => {
    test("the worked example: keys, arrows, clicks and the buttons, read back from the screen", async () => {
        const editor = await EditorPage.open(session.browser, session.site.url);
        assert.deepEqual(await editor.counters(), {now: 1, max: 3});
        assert.deepEqual(await editor.readScreen(), {steps: emptyRows([]), markerRow: 0});

        // The numeric pad's 2 is Down without Num Lock (as the driver's keyboard has it) and
        // the digit 2 with it (the driver's Shift+2 on the pad).
        for (const key of ["KeyZ", "KeyX", "KeyC", "KeyV", "ArrowDown", "Numpad2", "ArrowUp"]) await editor.press(key);
        await editor.press("Numpad2", ["Shift"]);
        await editor.press("Digit3", ["Shift"]); // "#" on a US keyboard: the digit key counts
        await editor.clickRow(10, 131);
        await editor.clickRow(10, 131); // the same lane again takes the note off
        await editor.clickRow(11, 20);
        await editor.clickRow(0, 20, "right"); // clears whatever lane it lands on
        await editor.clickRow(12, 57, "middle");
        const firstPage = emptyRows([0, 2, 3, 4, 0, 2, 3, 0, 0, 0, 0, 1, 2]);
        assert.deepEqual(await editor.readScreen(), {steps: firstPage, markerRow: 7});

        await editor.press("ArrowRight"); // past the chart's last page: it grows by two measures
        assert.deepEqual(await editor.counters(), {now: 3, max: 5});
        assert.deepEqual(await editor.readScreen(), {steps: emptyRows([]), markerRow: 7});

        await editor.click("cmdNextM");
        assert.deepEqual(await editor.counters(), {now: 3, max: 7});
        for (let i = 0; i < 3; ++i) await editor.click("cmdBackM"); // down to the page on show, never below one page
        assert.deepEqual(await editor.counters(), {now: 3, max: 3});

        await editor.click("cmdBack");
        await editor.click("cmdNext"); // the page is the chart's last: it stays
        assert.deepEqual(await editor.counters(), {now: 1, max: 3});
        await editor.press("KeyZ");
        const edited = [...firstPage];
        edited[7] = 1;
        assert.deepEqual(await editor.readScreen(), {steps: edited, markerRow: 8});
        assert.deepEqual(editor.errors, []);
        await editor.close();
    });

    test("letter and digit keys by the desktop's rule on other layouts, and input methods' keys not at all", async () => {
        const editor = await EditorPage.open(session.browser, session.site.url);
        const cases = [
            {layout: "Russian", key: "я", code: "KeyZ", writes: 1},
            {layout: "Greek", key: "χ", code: "KeyX", writes: 2},
            {layout: "German, Y's place", key: "z", code: "KeyY", writes: 1},
            {layout: "German, Z's place", key: "y", code: "KeyZ", writes: null},
            {layout: "French, A's place", key: "q", code: "KeyA", writes: null},
            {layout: "French, W's place", key: "z", code: "KeyW", writes: 1},
            {layout: "French digit row", key: "&", code: "Digit1", writes: 1},
            {layout: "US, shifted 4", key: "$", code: "Digit4", writes: 4},
            {layout: "Japanese kana", key: "ひ", code: "KeyV", writes: 4},
            {layout: "an input method's key", key: "Process", code: "KeyC", composing: true, writes: null},
            {layout: "macOS Option+C", key: "ç", code: "KeyC", altKey: true, writes: 3},
        ];
        for (const {key, code, composing, altKey} of cases) {
            await editor.page.evaluate(
                (key, code, isComposing, altKey) => {
                    document.activeElement.dispatchEvent(
                        new KeyboardEvent("keydown", {key, code, isComposing, altKey, bubbles: true, cancelable: true}),
                    );
                },
                key,
                code,
                Boolean(composing),
                Boolean(altKey),
            );
        }
        const written = cases.filter((c) => c.writes !== null).map((c) => c.writes);
        const {steps, markerRow} = await editor.readScreen();
        assert.deepEqual(steps, emptyRows(written), cases.map((c) => `${c.layout}: ${c.writes}`).join(", "));
        assert.equal(markerRow, written.length);
        await editor.close();
    });

    test("a command key is the chart's with any modifier; every other key is left to the browser", async () => {
        const editor = await EditorPage.open(session.browser, session.site.url);
        const cases = [
            {name: "Ctrl+Z", init: {key: "z", code: "KeyZ", ctrlKey: true}, taken: true},
            {name: "Alt+X", init: {key: "x", code: "KeyX", altKey: true}, taken: true},
            {name: "Ctrl+Shift+V", init: {key: "V", code: "KeyV", ctrlKey: true, shiftKey: true}, taken: true},
            {name: "F5", init: {key: "F5", code: "F5"}, taken: false},
            {name: "Ctrl+R", init: {key: "r", code: "KeyR", ctrlKey: true}, taken: false},
            {name: "Ctrl+W", init: {key: "w", code: "KeyW", ctrlKey: true}, taken: false},
            {name: "Ctrl+L", init: {key: "l", code: "KeyL", ctrlKey: true}, taken: false},
            {name: "Tab", init: {key: "Tab", code: "Tab"}, taken: false},
            {name: "Space", init: {key: " ", code: "Space"}, taken: false},
        ];
        const taken = await editor.page.evaluate(
            (cases) =>
                cases.map(({init}) => {
                    const event = new KeyboardEvent("keydown", {...init, bubbles: true, cancelable: true});
                    document.activeElement.dispatchEvent(event);
                    return event.defaultPrevented;
                }),
            cases,
        );
        assert.deepEqual(
            Object.fromEntries(cases.map((c, i) => [c.name, taken[i]])),
            Object.fromEntries(cases.map((c) => [c.name, c.taken])),
        );
        assert.deepEqual((await editor.readScreen()).steps, emptyRows([1, 2, 4]));

        // The real Tab key still walks the controls, and there the keys are the control's.
        await editor.press("Tab");
        assert.notEqual(await editor.focusedId(), "page");
        await editor.press("KeyZ");
        assert.deepEqual((await editor.readScreen()).steps, emptyRows([1, 2, 4]));
        await editor.close();
    });

    test("the right button clears a step without the browser's context menu; off the lanes a click does nothing", async () => {
        const editor = await EditorPage.open(session.browser, session.site.url);
        await editor.page.evaluate(() => {
            window.quorlMenus = [];
            window.addEventListener("contextmenu", (event) => window.quorlMenus.push(event.defaultPrevented));
        });
        for (const key of ["KeyZ", "KeyX", "KeyC"]) await editor.press(key);
        await editor.clickRow(1, 140, "right");
        await editor.clickRow(2, 0); // the row box's first pixel column is no lane's
        await editor.page.mouse.click(40, 270); // the bar between the measures
        assert.deepEqual((await editor.readScreen()).steps, emptyRows([1, 0, 3]));
        assert.deepEqual(await editor.page.evaluate(() => window.quorlMenus), [true]);
        await editor.close();
    });

    // The first page's picture lies over the canvas until the page first changes: the canvas
    // under it still takes the click that makes that change.
    test("the first click on a page just opened sets its lane", async () => {
        const editor = await EditorPage.open(session.browser, session.site.url);
        await editor.clickRow(3, 94);
        assert.deepEqual((await editor.readScreen()).steps, emptyRows([0, 0, 0, 3]));
        await editor.close();
    });
});
