// What the screen shows of the page, for the tests of its looks: the colours its pictures
// hold, the device pixels of the rows in none of them, and the first frame (the page without
// its script).
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {decodeBmp} from "./bmp.mjs";
import {EditorPage, kRowLeft, kRowWidth} from "./editor.mjs";
import {withoutItsCode} from "./scriptless.mjs";
import {serveSite} from "./server.mjs";
import {kPictureFolder, kSiteFolder} from "./session.mjs";

// Every colour of the pictures the rows and bars are drawn from, as the desktop's picture
// generator draws them.
export function pictureColours() {
    const colours = new Set();
    for (const name of ["0", "1", "2", "3", "4", "bar", "unknown"]) {
        const picture = decodeBmp(fs.readFileSync(path.join(kPictureFolder, `${name}.bmp`)));
        for (let y = 0; y < picture.height; ++y) for (let x = 0; x < picture.width; ++x) colours.add(picture.at(x, y));
    }
    return colours;
}

// From the top bar to the bottom one, across the row boxes of a window drawn `scale` device
// pixels to its pixel: each device pixel of none of `colours` (the background showing
// through, or a colour blended at an edge), as "(x, y) #rrggbb".
export function pixelsOfNoPicture(shot, colours, scale) {
    const strange = [];
    for (let y = Math.ceil(23 * scale); y < Math.floor(520 * scale); ++y) {
        for (let x = Math.ceil(kRowLeft * scale); x < Math.floor((kRowLeft + kRowWidth) * scale); ++x) {
            if (!colours.has(shot.at(x, y))) strange.push(`(${x}, ${y}) #${shot.at(x, y).toString(16).padStart(6, "0")}`);
        }
    }
    return strange;
}

// The screenshot of the site's page without its script, which is all a first frame shows
// before the core has started; `options` as EditorPage.open takes them.
export async function firstFrame(browser, options) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "quorl-first-frame-"));
    const scriptless = await (async () => {
        const page = fs.readFileSync(path.join(kSiteFolder, "index.html"), "utf8");
        fs.writeFileSync(path.join(folder, "index.html"), withoutItsCode(page));
        return serveSite(folder);
    })();
    try {
        const still = await EditorPage.open(browser, scriptless.url, {...options, started: false});
        const shot = await still.screenshot();
        await still.close();
        return shot;
    } finally {
        await scriptless.stop();
        fs.rmSync(folder, {recursive: true, force: true});
    }
}

// The device pixels where two screenshots of one size differ, as "(x, y)".
export function changedPixels(before, after) {
    const changed = [];
    for (let y = 0; y < after.height; ++y)
        for (let x = 0; x < after.width; ++x) if (before.at(x, y) !== after.at(x, y)) changed.push(`(${x}, ${y})`);
    return changed;
}
