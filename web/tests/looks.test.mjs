// The page as the screen shows it: every row box, bar and tile edge on whole device pixels at
// the usual display scales, so that no seam shows; the first frame, before the core has
// started, the same as the page the core then draws; and the window within reach on a screen
// narrower than it.
import assert from "node:assert/strict";
import {describe, test} from "node:test";
import {takeDownload} from "./support/browser.mjs";
import {EditorPage} from "./support/editor.mjs";
import {changedPixels, firstFrame, pictureColours, pixelsOfNoPicture} from "./support/looks.mjs";
import {useBrowserAndSite} from "./support/session.mjs";

const session = useBrowserAndSite();

describe("looks", () => {
    const colours = pictureColours();
    for (const scale of [1, 1.25, 1.5, 2, 3]) {
        test(`no seam between rows and bars at ${scale * 100} %`, async () => {
            const editor = await EditorPage.open(session.browser, session.site.url, {scale});
            for (const key of ["KeyZ", "KeyX", "KeyC", "KeyV", "KeyB", "KeyV", "KeyC"]) await editor.press(key);
            const shot = await editor.screenshot();
            assert.equal(shot.width, Math.round(800 * scale));
            // From the top bar to the bottom one, across the row boxes: picture colours only,
            // no background showing through and no colour blended at an edge.
            const strange = pixelsOfNoPicture(shot, colours, scale);
            assert.deepEqual(strange.slice(0, 10), [], `${strange.length} device pixels of no picture`);
            assert.deepEqual((await editor.readScreen()).steps.slice(0, 8), [1, 2, 3, 4, 0, 4, 3, 0]);
            await editor.close();
        });
    }

    // The page without its script shows what the HTML and CSS draw, which is all a first frame
    // shows before the core has started: the editor started shows the same pixels.
    for (const [scale, languages] of [
        [1, ["ja"]],
        [2, ["en-US", "en"]],
        [1.5, ["en-US", "en"]],
        [2, ["ja"]],
    ]) {
        test(`the first frame is the page the core then draws, at ${scale * 100} % in ${languages[0]}`, async () => {
            const first = await firstFrame(session.browser, {scale, languages});
            const editor = await EditorPage.open(session.browser, session.site.url, {scale, languages});
            const drawn = await editor.screenshot();
            await editor.close();

            assert.deepEqual([first.width, first.height], [drawn.width, drawn.height]);
            const changed = changedPixels(first, drawn);
            assert.deepEqual(changed.slice(0, 10), [], `${changed.length} device pixels changed when the core took over`);
        });
    }

    test("on a screen narrower and shorter than the window, all of it across and every control scrolled to", async () => {
        const editor = await EditorPage.open(session.browser, session.site.url);
        await editor.page.setViewport({width: 320, height: 300});
        // The window is fitted to the new width when the browser tells the page of it.
        await editor.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))));
        const size = await editor.page.evaluate(() => ({
            across: [document.documentElement.scrollWidth, document.documentElement.clientWidth],
            down: document.documentElement.scrollHeight,
            bottom: document.getElementById("client").getBoundingClientRect().bottom,
        }));
        assert.equal(size.across[0], size.across[1], "the page scrolls sideways");
        assert.ok(size.bottom > 300 && size.down >= Math.floor(size.bottom), `the page scrolls down over ${size.down} of ${size.bottom}`);
        await editor.press("KeyZ");
        await editor.command("cmdHTML");
        assert.ok((await takeDownload(session.downloads, "chart.html")).length > 0);
        await editor.close();
    });
});
