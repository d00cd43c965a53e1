// Who has the keys: the page while neither a text box nor a button holds the focus; every
// button gives the focus back to the page; the access keys press the file buttons.
import assert from "node:assert/strict";
import {describe, test} from "node:test";
import {takeDownload} from "./support/browser.mjs";
import {EditorPage} from "./support/editor.mjs";
import {useBrowserAndSite} from "./support/session.mjs";

const session = useBrowserAndSite();

describe("focus", () => {
    test("keys typed in a text box are the box's, with Japanese as typed", async () => {
        const editor = await EditorPage.open(session.browser, session.site.url);
        await editor.typeInto("txtSong", "Zx");
        await editor.typeInto("txtChara", "ｷｬﾗ 髙橋");
        await editor.press("ArrowDown"); // moves the caret, not the cursor
        assert.deepEqual(await editor.texts(), ["Zx", "ｷｬﾗ 髙橋", ""]);
        assert.deepEqual((await editor.readScreen()).steps.slice(0, 4), [0, 0, 0, 0]);
        assert.equal((await editor.readScreen()).markerRow, 0);
        await editor.close();
    });

    test("after any button the keys edit the chart again", async () => {
        const editor = await EditorPage.open(session.browser, session.site.url);
        for (const button of ["cmdNextM", "cmdBackM", "cmdNext", "cmdBack"]) {
            await editor.typeInto("txtPart", "x");
            await editor.click(button);
            assert.equal(await editor.focusedId(), "page", button);
            await editor.press("KeyV");
        }
        assert.deepEqual((await editor.readScreen()).steps.slice(0, 5), [4, 4, 4, 4, 0]);
        assert.deepEqual(await editor.texts(), ["", "", "xxxx"]);
        await editor.close();
    });

    test("Alt+O, Alt+S and Alt+H press Open, Save and HTML", async () => {
        const editor = await EditorPage.open(session.browser, session.site.url);
        await editor.press("KeyC");
        await editor.openThroughInput(null, () => editor.pressAccessKey("o"));
        await editor.waitForThePage();

        await editor.pressAccessKey("s");
        const chart = await takeDownload(session.downloads, "chart.txt");
        assert.match(chart.toString("latin1"), /^\r\n\r\n\r\n/);
        await editor.pressAccessKey("h");
        const page = await takeDownload(session.downloads, "chart.html");
        assert.match(page.toString("latin1"), /<html/i);
        // The access keys typed no step, and the page has the keys again.
        await editor.press("KeyZ");
        assert.deepEqual((await editor.readScreen()).steps.slice(0, 3), [3, 1, 0]);
        await editor.close();
    });
});
