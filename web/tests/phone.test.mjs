// The page on phones and tablets, in the browsers' emulation of a touch screen: the whole
// window across the screen in either orientation, a tap on a row setting the lane under the
// finger as the mouse does, the text boxes typed as an on-screen keyboard types, the file
// commands without the desktop's pickers, and the page installable as an app.
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {before, describe, test} from "node:test";
import {axeFindings, readRows} from "./support/accessibility.mjs";
import {isChromium, takeDownload} from "./support/browser.mjs";
import {EditorPage, kPageRows, kWindowWidth, rowTop} from "./support/editor.mjs";
import {changedPixels, firstFrame, pictureColours, pixelsOfNoPicture} from "./support/looks.mjs";
import {useBrowserAndSite} from "./support/session.mjs";

const session = useBrowserAndSite();

// Phones upright and on their side, and a tablet, in CSS pixels.
const kScreens = [
    {width: 360, height: 640},
    {width: 390, height: 844},
    {width: 844, height: 390},
    {width: 768, height: 1024},
];
// A row and the lane set on it, by a pixel column in the lane's middle (from the row box's
// left edge): rows of both measures, the last among them.
const kTaps = [
    {row: 0, lane: 1, x: 20},
    {row: 1, lane: 2, x: 57},
    {row: 5, lane: 3, x: 94},
    {row: 17, lane: 4, x: 131},
    {row: 31, lane: 1, x: 20},
];
const kTexts = {txtSong: "髙橋の歌", txtChara: "ｷｬﾗ", txtPart: "Hard"};
const kSongReading = "たかはしのうた";
const tappedRows = () => {
    const steps = Array(kPageRows).fill(0);
    for (const {row, lane} of kTaps) steps[row] = lane;
    return steps;
};

// Text as an on-screen keyboard gives it: no key events, the text inserted; in Chromium,
// `reading` composed through the input method first. (Chromium's emulation moves a second
// composition to the box that held the first where the window is scaled to 360 pixels, so
// one box is composed into.)
async function typeOnScreen(editor, text, reading) {
    if (!isChromium) {
        for (const character of text) await editor.page.keyboard.sendCharacter(character);
        return;
    }
    const client = await editor.page.createCDPSession();
    if (reading)
        await client.send("Input.imeSetComposition", {text: reading, selectionStart: reading.length, selectionEnd: reading.length});
    await client.send("Input.insertText", {text});
    await client.detach();
}

// What the canvas has for pixels, against the device pixels of its box on the screen.
async function canvasPixels(editor) {
    return editor.page.evaluate(
        () =>
            new Promise((resolve) => {
                const canvas = document.getElementById("pageCanvas");
                const observer = new ResizeObserver(([entry]) => {
                    observer.disconnect();
                    const box = entry.devicePixelContentBoxSize[0];
                    resolve({canvas: [canvas.width, canvas.height], screen: [box.inlineSize, box.blockSize]});
                });
                observer.observe(canvas, {box: "device-pixel-content-box"});
            }),
    );
}

describe("phone", () => {
    // The chart file a desktop's mouse and keyboard make of the same rows and texts.
    let desktopChart;
    before(async () => {
        const editor = await EditorPage.open(session.browser, session.site.url);
        for (const {row, x} of kTaps) await editor.clickRow(row, x);
        for (const [id, text] of Object.entries(kTexts)) await editor.setText(id, text);
        await editor.command("cmdSave");
        desktopChart = await takeDownload(session.downloads, "chart.txt");
        await editor.close();
    });

    for (const screen of kScreens) {
        test(`at ${screen.width} × ${screen.height}: the whole width, taps and an on-screen keyboard make the desktop's chart`, async () => {
            const editor = await EditorPage.open(session.browser, session.site.url, {phone: screen, scale: 3});
            const across = await editor.page.evaluate(() => ({
                right: document.getElementById("client").getBoundingClientRect().right,
                scrollWidth: document.documentElement.scrollWidth,
                clientWidth: document.documentElement.clientWidth,
            }));
            assert.ok(across.right <= across.clientWidth, `the window ends at ${across.right} on a screen ${across.clientWidth} wide`);
            assert.equal(across.scrollWidth, across.clientWidth, "the page scrolls sideways");
            assert.equal(editor.fit < 1, across.clientWidth < kWindowWidth, `the window is drawn at ${editor.fit} of its size`);
            const pixels = await canvasPixels(editor);
            assert.deepEqual(pixels.canvas, pixels.screen, "the canvas is stretched");

            // The first tap comes while the first page's picture still lies over the canvas.
            for (const {row, x} of kTaps) await editor.tapRow(row, x);
            assert.equal(await editor.focusedId(), "page", "a tap on the page moved the focus (and an on-screen keyboard with it)");
            await editor.page.evaluate(() => window.scrollTo(0, 0));
            const inSight = rowTop(kPageRows - 1) * editor.fit < screen.height;
            if (inSight) assert.deepEqual((await editor.readScreen()).steps, tappedRows());

            for (const [id, text] of Object.entries(kTexts)) {
                await editor.tap(id);
                assert.equal(await editor.focusedId(), id);
                await typeOnScreen(editor, text, id === "txtSong" ? kSongReading : undefined);
            }
            assert.deepEqual(await editor.texts(), Object.values(kTexts));
            await editor.tap("cmdSave");
            assert.deepEqual(await takeDownload(session.downloads, "chart.txt"), desktopChart);
            assert.deepEqual(editor.errors, []);
            await editor.close();
        });
    }

    test("a chart opened through the phone's file chooser shows its rows", async () => {
        const folder = fs.mkdtempSync(path.join(os.tmpdir(), "quorl-phone-"));
        const file = path.join(folder, "髙橋.txt");
        fs.writeFileSync(file, desktopChart);
        const editor = await EditorPage.open(session.browser, session.site.url, {phone: {width: 390, height: 844}, scale: 3});
        await editor.openThroughInput(file, () => editor.tap("cmdOpen"));
        await editor.waitForTexts();
        assert.deepEqual(await editor.texts(), Object.values(kTexts));
        assert.deepEqual((await editor.readScreen()).steps, tappedRows());
        await editor.close();
        fs.rmSync(folder, {recursive: true, force: true});
    });

    test("a second tap on the same lane clears it, with no zoom in between", async () => {
        const editor = await EditorPage.open(session.browser, session.site.url, {phone: {width: 390, height: 844}, scale: 3});
        await editor.tapRow(2, 57);
        await editor.tapRow(2, 57);
        await editor.tapRow(3, 94);
        assert.deepEqual((await editor.readScreen()).steps.slice(0, 5), [0, 0, 0, 3, 0]);
        assert.equal(await editor.page.evaluate(() => window.visualViewport.scale), 1);
        await editor.close();
    });

    test("the text box typed into stays in sight when the on-screen keyboard takes the screen's bottom", async () => {
        const editor = await EditorPage.open(session.browser, session.site.url, {phone: {width: 844, height: 390}, scale: 3});
        await editor.tap("txtPart");
        // The keyboard shortens the page (interactive-widget=resizes-content) to a strip.
        await editor.page.setViewport({width: 844, height: 60, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
        await editor.page.waitForFunction(
            () => {
                const box = document.getElementById("txtPart").getBoundingClientRect();
                return box.top >= 0 && box.bottom <= window.innerHeight;
            },
            {timeout: 5000},
        );
        assert.equal(await editor.focusedId(), "txtPart");
        await editor.close();
    });

    // Every device pixel of the rows a colour of the pictures, at the scale the window is
    // drawn at on a phone held upright; and the first frame, before the core has started, the
    // page the core then draws. Firefox's emulation of a phone's pixel ratio gives the canvas
    // a pixel for each CSS pixel only, which it then blends up to the screen's; a phone's
    // screen gives it its own.
    test(
        "on a phone upright the rows show no seam, and the first frame is the started page",
        {skip: !isChromium && "Chromium's emulation"},
        async () => {
            const colours = pictureColours();
            const phone = {width: 390, height: 844};
            const first = await firstFrame(session.browser, {phone, scale: 3});

            const editor = await EditorPage.open(session.browser, session.site.url, {phone, scale: 3});
            const drawn = await editor.screenshot();
            const changed = changedPixels(first, drawn);
            assert.deepEqual(changed.slice(0, 10), [], `${changed.length} device pixels changed when the core took over`);

            for (const key of ["KeyZ", "KeyX", "KeyC", "KeyV", "KeyB"]) await editor.press(key);
            const shot = await editor.screenshot();
            const strange = pixelsOfNoPicture(shot, colours, 3 * editor.fit);
            assert.deepEqual(strange.slice(0, 10), [], `${strange.length} device pixels of no picture`);
            await editor.close();
        },
    );

    // A screen reader on a phone finds the desktop's list, row for row, named alike.
    test("the rows a screen reader lists are the desktop's, at the phone's scale", async () => {
        const listed = [];
        for (const phone of [undefined, {width: 360, height: 640}]) {
            const editor = await EditorPage.open(session.browser, session.site.url, {phone, scale: phone ? 3 : 1});
            for (const {row, x} of kTaps.slice(0, 3)) await (phone ? editor.tapRow(row, x) : editor.clickRow(row, x));
            listed.push(await readRows(editor.page));
            if (phone) assert.deepEqual((await axeFindings(editor.page)).violations, []);
            await editor.close();
        }
        assert.deepEqual(listed[1], listed[0]);
        assert.equal(listed[0].rows.length, kPageRows);
    });

    // What Chromium on Android asks of a page before it offers to install it: a manifest with
    // a name, icons, a start address and a display of its own, from a secure origin.
    test("the page can be installed as an app that turns with the phone", {skip: !isChromium && "Chromium's check"}, async () => {
        const editor = await EditorPage.open(session.browser, session.site.url, {phone: {width: 390, height: 844}, scale: 3});
        const client = await editor.page.createCDPSession();
        assert.deepEqual((await client.send("Page.getInstallabilityErrors")).installabilityErrors, []);
        const {url, errors} = await client.send("Page.getAppManifest");
        assert.deepEqual(errors, []);
        const manifest = await (await fetch(url)).json();
        assert.equal(manifest.display, "standalone");
        assert.equal(manifest.orientation ?? "any", "any");
        await client.detach();
        await editor.close();
    });
});
