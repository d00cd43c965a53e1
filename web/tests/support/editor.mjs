// The editor's page in a browser tab, driven as a user drives it: keys, clicks, the file
// chooser; and read back as a user sees it: the screen, the counters, the text boxes, the
// message box.
import {decodePng} from "./png.mjs";
import {isChromium} from "./browser.mjs";

// The window's width (CSS pixels); a narrower screen shows it scaled down to its own width.
export const kWindowWidth = 444;
// Where the window puts its row boxes (CSS pixels): 32 rows of 15 pixels from y 28, the
// second measure 6 pixels lower, below the middle bar; the row boxes from x 14, 150 wide,
// with an orange marker on either side of the cursor row.
export const kRowLeft = 14;
export const kRowWidth = 150;
export const kRowHeight = 15;
export const kPageRows = 32;
export const rowTop = (row) => 28 + kRowHeight * row + (row >= 16 ? 6 : 0);
export const kLaneColours = {1: 0xffff00, 2: 0xff0000, 3: 0x0000ff, 4: 0x00ff00};
const kMarkerColour = 0xff8000;
const kUnknownColour = 0xc000c0;
// A pixel column in the middle of each lane, from the row box's left edge.
const kLaneMiddles = {1: 20, 2: 57, 3: 94, 4: 131};

// Stand-ins for the system's file pickers, for Chromium, whose pickers no driver can answer:
// they record what the page asked for and answer with files of the origin's private file
// system, real FileSystemFileHandles that the page reads and writes as it would the user's;
// or they fail as the browser can fail.
function installPickerStandIns() {
    const calls = [];
    window.quorlPickerCalls = calls;
    // A file name; null for Cancel; {pickerFails: NAME} for a picker that fails with the
    // DOMException NAME, {readFails: NAME, file} for a chosen file whose reading fails so.
    window.quorlPickerAnswer = null;
    const answer = async (kind, options, create) => {
        calls.push({kind, options: JSON.parse(JSON.stringify(options ?? {}))});
        const chosen = window.quorlPickerAnswer;
        if (chosen === null) throw new DOMException("The user aborted a request.", "AbortError");
        if (chosen.pickerFails) throw new DOMException(`The picker failed (${chosen.pickerFails}).`, chosen.pickerFails);
        if (chosen.readFails) {
            const failure = new DOMException(`The file could not be read (${chosen.readFails}).`, chosen.readFails);
            return {name: chosen.file, getFile: async () => ({name: chosen.file, size: 10, arrayBuffer: () => Promise.reject(failure)})};
        }
        const root = await navigator.storage.getDirectory();
        return root.getFileHandle(chosen, {create});
    };
    window.showOpenFilePicker = async (options) => [await answer("open", options, false)];
    window.showSaveFilePicker = async (options) => answer("save", options, true);
}

function withoutPickers() {
    delete window.showOpenFilePicker;
    delete window.showSaveFilePicker;
}

function preferLanguages(languages) {
    Object.defineProperty(navigator, "languages", {get: () => languages});
    Object.defineProperty(navigator, "language", {get: () => languages[0]});
}

export class EditorPage {
    // `pickers`: "none" (an <input type=file> and downloads, as in Firefox and Safari),
    // "stand-ins" (Chromium's pickers, answered by the test), or "browser" (as it comes).
    // `onPage` sees the tab before the page loads. `started`: whether to wait for the editor to
    // start (false for a page without its script). `phone`: {width, height} of a touch screen
    // (a phone's or a tablet's, emulated), in place of a desktop's 800 × 600 with a mouse.
    static async open(browser, url, {languages = ["en-US", "en"], pickers = "none", scale = 1, onPage, started = true, phone} = {}) {
        const page = await browser.newPage();
        onPage?.(page);
        const screen = phone ? {...phone, isMobile: true, hasTouch: true} : {width: 800, height: 600};
        await page.setViewport({...screen, deviceScaleFactor: scale});
        const errors = [];
        page.on("pageerror", (error) => errors.push(error.message));
        await page.evaluateOnNewDocument(preferLanguages, languages);
        if (pickers === "none") await page.evaluateOnNewDocument(withoutPickers);
        else if (pickers === "stand-ins") await page.evaluateOnNewDocument(installPickerStandIns);
        const editor = new EditorPage(page, errors, scale);
        if (started) await editor.load(url);
        else await page.goto(url);
        return editor;
    }

    constructor(page, errors, scale) {
        this.page = page;
        this.errors = errors; // uncaught errors of the page's scripts
        this.scale = scale;
        this.fit = 1; // the window's size on the screen over its own
    }

    async load(url) {
        await this.page.goto(url);
        await this.page.waitForFunction(() => !document.getElementById("client").hasAttribute("aria-busy"), {timeout: 15_000});
        const width = await this.page.$eval("#client", (client) => client.getBoundingClientRect().width);
        this.fit = width / kWindowWidth;
    }

    async close() {
        await this.page.close();
    }

    // A key by puppeteer's name ("KeyZ", "ArrowDown", "Numpad1" ...), with modifiers held.
    async press(key, modifiers = []) {
        for (const modifier of modifiers) await this.page.keyboard.down(modifier);
        await this.page.keyboard.press(key);
        for (const modifier of [...modifiers].reverse()) await this.page.keyboard.up(modifier);
    }

    // The access key of a button: Alt with the letter in Chromium, Alt+Shift in Firefox.
    // Chromium matches access keys by the key's unshifted text, which a keyboard sends with
    // Alt held but puppeteer leaves out: the key goes through the DevTools protocol as the
    // keyboard sends it.
    async pressAccessKey(letter) {
        if (!isChromium) return this.press(`Key${letter.toUpperCase()}`, ["Alt", "Shift"]);
        const client = await this.page.createCDPSession();
        const key = {
            modifiers: 1,
            key: letter,
            code: `Key${letter.toUpperCase()}`,
            windowsVirtualKeyCode: letter.toUpperCase().charCodeAt(0),
        };
        await client.send("Input.dispatchKeyEvent", {type: "keyDown", unmodifiedText: letter, ...key});
        await client.send("Input.dispatchKeyEvent", {type: "keyUp", ...key});
        await client.detach();
    }

    async click(id) {
        await this.page.click(`#${id}`);
    }

    // A mouse press on page row `row`, `x` pixels from the row box's left edge.
    async clickRow(row, x, button = "left") {
        await this.page.mouse.click(kRowLeft + x, rowTop(row) + 7, {button});
    }

    // A finger's tap on page row `row`, `x` pixels of the window from the row box's left
    // edge: the page scrolled first, as a finger would, where the row is out of sight.
    async tapRow(row, x) {
        const [left, top] = [(kRowLeft + x) * this.fit, (rowTop(row) + 7) * this.fit];
        const scrolled = await this.page.evaluate((top) => {
            if (top < window.scrollY || top >= window.scrollY + window.innerHeight) window.scrollTo(0, top - window.innerHeight / 2);
            return [window.scrollX, window.scrollY];
        }, top);
        await this.page.touchscreen.tap(left - scrolled[0], top - scrolled[1]);
    }

    async tap(id) {
        await (await this.page.$(`#${id}`)).tap();
    }

    async focusedId() {
        return this.page.evaluate(() => document.activeElement?.id ?? "");
    }

    async typeInto(id, text) {
        await this.click(id);
        await this.page.keyboard.type(text);
    }

    async setText(id, text) {
        await this.page.$eval(`#${id}`, (box) => (box.value = ""));
        await this.typeInto(id, text);
    }

    async texts() {
        return this.page.evaluate(() => ["txtSong", "txtChara", "txtPart"].map((id) => document.getElementById(id).value));
    }

    async counters() {
        return this.page.evaluate(() => {
            const counter = (id) => Number(document.getElementById(id).textContent);
            return {now: counter("lblNow"), max: counter("lblMax")};
        });
    }

    // The message box's text, or null while none is shown.
    async message() {
        return this.page.evaluate(() =>
            document.getElementById("messageBox").open ? document.getElementById("messageText").textContent : null,
        );
    }

    async dismissMessage() {
        await this.click("messageOk");
        await this.page.waitForFunction(() => !document.getElementById("messageBox").open);
    }

    // Waits until the message box shows.
    async waitForMessage() {
        await this.page.waitForFunction(() => document.getElementById("messageBox").open);
    }

    // Waits until the song box holds a text (Open has put a chart's texts in the boxes).
    async waitForTexts() {
        await this.page.waitForFunction(() => document.getElementById("txtSong").value !== "");
    }

    async screenshot() {
        return decodePng(await this.page.screenshot({type: "png", captureBeyondViewport: false}));
    }

    // The page as the screen shows it: each row's step (0 empty, 1 to 4 the lane of its note,
    // "unknown" for the striped tile) and the row the markers stand beside (-1: none, or
    // the two markers on different rows).
    async readScreen() {
        const shot = await this.screenshot();
        const s = this.scale * this.fit;
        const pixel = (x, y) => shot.at(Math.floor(x * s), Math.floor(y * s));
        const steps = [];
        for (let row = 0; row < kPageRows; ++row) {
            const y = rowTop(row) + 7;
            const lanes = Object.entries(kLaneMiddles).filter(([lane, x]) => pixel(kRowLeft + x, y) === kLaneColours[lane]);
            const striped = Array.from({length: kRowWidth}, (_, x) => pixel(kRowLeft + x, y)).includes(kUnknownColour);
            steps.push(striped ? "unknown" : lanes.length === 1 ? Number(lanes[0][0]) : lanes.length === 0 ? 0 : "several");
        }
        const markerRows = (x) => [...Array(kPageRows).keys()].filter((row) => pixel(x, rowTop(row) + 7) === kMarkerColour);
        const left = markerRows(7),
            right = markerRows(171);
        const markerRow = left.length === 1 && right.length === 1 && left[0] === right[0] ? left[0] : -1;
        return {steps, markerRow};
    }

    // Open through the <input type=file> the page falls back on, answered with `file` (null:
    // Cancel). `action` opens it: a click on Open unless told otherwise.
    async openThroughInput(file, action = () => this.click("cmdOpen")) {
        const chooser = this.page.waitForFileChooser({timeout: 10_000});
        // A round trip on the page's own connection: the chooser is intercepted before the
        // action, which may come through another one (pressAccessKey).
        await this.page.evaluate(() => 0);
        await action();
        if (file) await (await chooser).accept([file]);
        else await (await chooser).cancel();
    }

    // The stand-in pickers: the next one answers with `name` in the private file system
    // (null: the user cancels; or a failure, as installPickerStandIns takes it), which holds
    // `bytes` when given.
    async answerPickerWith(name, bytes) {
        await this.page.evaluate(
            async (name, bytes) => {
                window.quorlPickerAnswer = name;
                if (typeof name === "string" && bytes) {
                    const root = await navigator.storage.getDirectory();
                    const writable = await (await root.getFileHandle(name, {create: true})).createWritable();
                    await writable.write(new Uint8Array(bytes));
                    await writable.close();
                }
            },
            name,
            bytes ? [...bytes] : null,
        );
    }

    async pickerCalls() {
        return this.page.evaluate(() => window.quorlPickerCalls.splice(0));
    }

    async privateFile(name) {
        return Buffer.from(
            await this.page.evaluate(async (name) => {
                const root = await navigator.storage.getDirectory();
                const file = await (await root.getFileHandle(name)).getFile();
                return [...new Uint8Array(await file.arrayBuffer())];
            }, name),
        );
    }

    // Waits until a file command is over and the page has the keys again.
    async waitForThePage() {
        await this.page.waitForFunction(
            () => !document.getElementById("client").hasAttribute("aria-busy") && document.activeElement?.id === "page",
            {timeout: 10_000},
        );
    }

    // Clicks a file command's button, and waits until the command is over.
    async command(id) {
        await this.click(id);
        await this.page.waitForFunction(
            () =>
                !document.getElementById("client").hasAttribute("aria-busy") &&
                (document.getElementById("messageBox").open || document.activeElement?.id === "page"),
            {timeout: 10_000},
        );
    }
}
