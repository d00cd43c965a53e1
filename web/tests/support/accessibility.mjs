// The page as assistive technology reads it. In Chromium, from the accessibility tree it hands
// a screen reader (the DevTools protocol's Accessibility domain): roles, names, descriptions,
// the focus. Firefox gives a driver no such tree: there the page is read from the ARIA
// attributes that carry the same, and every name and role read so is looked up in Firefox's
// own accessibility engine (WebDriver BiDi's accessibility locator, puppeteer's "aria/"
// query), which must find that element by them.
import fs from "node:fs";
import {createRequire} from "node:module";
import {isChromium} from "./browser.mjs";

const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// axe-core's findings on the page with the WCAG 2.1 A and AA rules and the best practices:
// {violations, incomplete} (what it could not decide), each as "rule: element, element".
// Evaluated through the driver, which the page's Content-Security-Policy does not restrict.
export async function axeFindings(page) {
    await page.evaluate(axeSource);
    const results = await page.evaluate(() =>
        window.axe.run(document, {runOnly: {type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "best-practice"]}}),
    );
    const listed = (findings) =>
        findings.map((finding) => `${finding.id}: ${finding.nodes.map((node) => node.target.join(" ")).join(", ")}`);
    return {violations: listed(results.violations), incomplete: listed(results.incomplete)};
}

async function withProtocol(page, use) {
    const client = await page.createCDPSession();
    try {
        return await use(client);
    } finally {
        await client.detach();
    }
}

const property = (node, name) => node.properties?.find((p) => p.name === name)?.value;

// Chromium's accessibility tree, in document order, without the nodes it leaves out.
async function chromiumTree(page) {
    const nodes = await withProtocol(page, async (client) => (await client.send("Accessibility.getFullAXTree")).nodes);
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const ordered = [];
    const visit = (node) => {
        if (!node.ignored) ordered.push(node);
        for (const child of node.childIds ?? []) if (byId.has(child)) visit(byId.get(child));
    };
    visit(nodes.find((node) => node.parentId === undefined));
    return ordered;
}

// Whether Firefox's accessibility engine knows the element `selector` by `role` and `name`.
// Each element, role and name is looked up once per page: an element that still has the
// attributes and text it was found by is read as it was (32 rows looked up after every step
// would take minutes).
const confirmed = new WeakMap();
async function firefoxKnows(page, selector, role, name) {
    if (!confirmed.has(page)) confirmed.set(page, new Set());
    const key = JSON.stringify([selector, role, name]);
    if (confirmed.get(page).has(key)) return true;
    const element = await page.$(selector);
    for (const found of await page.$$(`aria/${name}[role="${role}"]`)) {
        if (await found.evaluate((found, element) => found === element, element)) {
            confirmed.get(page).add(key);
            return true;
        }
    }
    return false;
}

// What Firefox was not found to read as the attributes say, marked so that the test's
// comparison shows it.
const unconfirmed = (name) => `${name} (not so in Firefox's accessibility tree)`;

// The page's list of rows: {role, name, focused (the list holds the keyboard focus), rows (each
// row's name), cursorRow (the row the list's focus stands on, -1 for none)}.
export async function readRows(page) {
    if (isChromium) {
        const tree = await chromiumTree(page);
        const list = tree.find((node) => node.role.value === "listbox");
        const rows = tree.filter((node) => node.role.value === "option");
        const active = property(list, "activedescendant")?.relatedNodes?.[0]?.backendDOMNodeId;
        const cursorRow = rows.findIndex((row) => row.backendDOMNodeId === active && property(row, "selected")?.value === true);
        return {
            role: list.role.value,
            name: list.name.value,
            focused: property(list, "focused")?.value === true,
            rows: rows.map((row) => row.name.value),
            cursorRow,
        };
    }
    const read = await page.evaluate(() => {
        const list = document.querySelector('[role="listbox"]');
        const rows = [...list.querySelectorAll('[role="option"]')];
        const active = document.getElementById(list.getAttribute("aria-activedescendant"));
        return {
            id: list.id,
            role: list.getAttribute("role"),
            name: list.getAttribute("aria-label"),
            focused: document.activeElement === list,
            rows: rows.map((row) => ({id: row.id, name: row.textContent})),
            cursorRow: rows.findIndex((row) => row === active && row.getAttribute("aria-selected") === "true"),
        };
    });
    const rows = [];
    for (const {id, name} of read.rows) rows.push((await firefoxKnows(page, `#${id}`, "option", name)) ? name : unconfirmed(name));
    const name = (await firefoxKnows(page, `#${read.id}`, read.role, read.name)) ? read.name : unconfirmed(read.name);
    return {role: read.role, name, focused: read.focused, rows, cursorRow: read.cursorRow};
}

// The element `selector` as assistive technology reads it: {role, name, description, level}
// (a heading's level, else undefined).
export async function readElement(page, selector) {
    if (isChromium) {
        const node = await withProtocol(page, async (client) => {
            const {root} = await client.send("DOM.getDocument", {depth: 0});
            const {nodeId} = await client.send("DOM.querySelector", {nodeId: root.nodeId, selector});
            const {node} = await client.send("DOM.describeNode", {nodeId});
            return (await client.send("Accessibility.getPartialAXTree", {backendNodeId: node.backendNodeId, fetchRelatives: false}))
                .nodes[0];
        });
        return {
            role: node.role.value,
            name: node.name?.value ?? "",
            description: node.description?.value ?? "",
            level: property(node, "level")?.value,
        };
    }
    // The ways this page names its elements: a list of labelling elements, a label, a <label
    // for>, or the element's text.
    const read = await page.$eval(selector, (element) => {
        // Text as names and descriptions take it: its runs of white space one space each.
        const flat = (text) => text.replace(/\s+/g, " ").trim();
        const texts = (ids) =>
            (ids ?? "")
                .split(/\s+/)
                .filter(Boolean)
                .map((id) => flat(document.getElementById(id).textContent));
        const implicitRoles = {BUTTON: "button", H1: "heading", INPUT: "textbox", DIALOG: "dialog"};
        const labelledBy = texts(element.getAttribute("aria-labelledby")).join(" ");
        const label = element.id ? document.querySelector(`label[for="${element.id}"]`) : null;
        return {
            role: element.getAttribute("role") ?? implicitRoles[element.tagName] ?? "generic",
            name: labelledBy || element.getAttribute("aria-label") || flat(label?.textContent ?? "") || flat(element.textContent),
            description: texts(element.getAttribute("aria-describedby")).join(" "),
            level: /^H(\d)$/.test(element.tagName) ? Number(element.tagName[1]) : undefined,
        };
    });
    const known = await firefoxKnows(page, selector, read.role, read.name);
    return {role: read.role, name: known ? read.name : unconfirmed(read.name), description: read.description, level: read.level};
}

// The texts a screen reader's browse mode reads, in document order. In Firefox, the text
// nodes outside what ARIA hides (aria-hidden, and what is not rendered).
export async function readTexts(page) {
    if (isChromium) return (await chromiumTree(page)).filter((node) => node.role.value === "StaticText").map((node) => node.name.value);
    return page.evaluate(() => {
        const hidden = (element) =>
            element.closest('[aria-hidden="true"], [hidden], script, style, head') !== null ||
            element.closest("dialog:not([open])") !== null ||
            getComputedStyle(element).display === "none";
        const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
        const texts = [];
        while (walker.nextNode()) {
            const text = walker.currentNode.textContent.trim();
            if (text && !hidden(walker.currentNode.parentElement)) texts.push(text);
        }
        return texts;
    });
}
