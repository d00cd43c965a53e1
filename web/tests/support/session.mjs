// One browser and one server of the built site for the tests of a file.
import {after, afterEach, before, beforeEach} from "node:test";
import {launchBrowser} from "./browser.mjs";
import {serveSite} from "./server.mjs";

export const kSiteFolder = process.env.QUORL_SITE;
// The page as its modules, which a test can import (build-web/web/modules/).
export const kModuleFolder = process.env.QUORL_MODULES;
// The pictures the desktop's generator draws (0.bmp to 4.bmp, bar.bmp, unknown.bmp).
export const kPictureFolder = process.env.QUORL_PICTURES;

// Gives {site, browser, downloads}, set up before the file's tests and closed after them.
// Every tab a test opens is closed after it, also when it fails before closing it itself.
export function useBrowserAndSite() {
    const session = {};
    let openBefore = new Set();
    before(async () => {
        session.site = await serveSite(kSiteFolder);
        const launched = await launchBrowser();
        session.launched = launched;
        session.browser = launched.browser;
        session.downloads = launched.downloads;
    });
    beforeEach(async () => {
        openBefore = new Set(await session.browser.pages());
    });
    afterEach(async () => {
        const left = (await session.browser.pages()).filter((page) => !openBefore.has(page) && !page.isClosed());
        await Promise.all(left.map((page) => page.close()));
    });
    after(async () => {
        await session.launched?.close();
        await session.site?.stop();
    });
    return session;
}
