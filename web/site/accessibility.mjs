// The page as a screen reader reads it. The canvas is pixels that no assistive technology can
// read, so the page is also a list box of 32 rows that nobody sees, one over each row box,
// named by its place and what it holds; the cursor row is the list box's active descendant,
// so that the screen reader follows the cursor while the keys stay the page's (a list box
// holds the keys in a screen reader's focus mode, where browse mode would take Z, X, C and V
// for its own). The counters are read with their captions, the small buttons by what they do,
// and what a command changed is said once through a status, while the cursor row says itself
// as it becomes the active descendant. Every word is the core's, the desktop window's words:
// this file only puts them where a screen reader reads them.

const $ = (id) => document.getElementById(id);

// The counters as the page shows them: each one's caption, its value, and the hidden text
// where both are read together; `changes`: what a rule changed when it changed the counter.
const kCounters = [
    {caption: "Label1_0", value: "lblNow", read: "lblNowName", changes: "nowMeasure"},
    {caption: "Label1_1", value: "lblMax", read: "lblMaxName", changes: "maxMeasure"},
];

export class PageAccessibility {
    // `page`: the focusable element over the canvas; `core`: the editor's core.
    constructor(page, core) {
        this.page = page;
        this.core = core;
        this.status = $("pageStatus");
        this.cursorRow = -1;
        // Whether the focus came to the page in the event at hand (a page button hands it back
        // before its rule runs): a screen reader says the list box and its cursor row as the
        // focus comes, so what is said of the command leaves the cursor row out.
        this.focusArrived = false;
        page.addEventListener("focus", () => {
            this.focusArrived = true;
            queueMicrotask(() => (this.focusArrived = false));
        });

        this.counters = kCounters.map(({caption, value, read, changes}) => ({
            caption: $(caption).textContent,
            value: $(value),
            read: $(read),
            changes,
        }));
        const names = core.accessibleNames(...this.counters.map(({caption}) => caption));
        page.setAttribute("aria-label", names.page);
        $("cmdBack").setAttribute("aria-label", names.previousPage);
        $("cmdNext").setAttribute("aria-label", names.nextPage);
        $("cmdBackM").setAttribute("aria-label", names.shortenChart);
        $("cmdNextM").setAttribute("aria-label", names.lengthenChart);

        // Each over its row box, so that a magnifier or a screen reader's highlight that
        // follows the focus stands on the cursor row.
        const {rowLeft, rowWidth, rowHeight, rowTops} = core.layout;
        this.rows = rowTops.map((top, row) => {
            const option = document.createElement("div");
            option.id = `picF${row}`;
            option.className = "pageRow";
            option.setAttribute("role", "option");
            Object.assign(option.style, {left: `${rowLeft}px`, top: `${top}px`, width: `${rowWidth}px`, height: `${rowHeight}px`});
            return option;
        });
        page.append(...this.rows);
    }

    // Tells what `changed` (what a rule changed, as the page was redrawn from it): the rows'
    // new names, the counters, one sentence of what changed (naming the cursor row only where
    // the active descendant stays on its row), then the cursor row.
    show(changed) {
        // What a command that changed nothing says: nothing.
        if (!changed.nowMeasure && !changed.maxMeasure && !changed.page) {
            this.status.textContent = "";
            return;
        }
        for (const {caption, value, read, changes} of this.counters)
            if (changed[changes]) read.textContent = this.core.counterText(caption, value.textContent);
        const [now, max] = this.counters.map(({value}) => Number(value.textContent));
        const pageFocused = document.activeElement === this.page;
        const {said, renamed} = this.core.whatChanged(pageFocused, pageFocused && this.focusArrived, now, max);
        for (const {row, name} of renamed) this.rows[row].textContent = name;
        // What the command did, then where the cursor is, as the desktop window tells them.
        this.status.textContent = said;
        this.follow(this.core.cursorRow());
    }

    follow(row) {
        if (row === this.cursorRow) return;
        this.rows[this.cursorRow]?.removeAttribute("aria-selected");
        this.rows[row].setAttribute("aria-selected", "true");
        this.page.setAttribute("aria-activedescendant", this.rows[row].id);
        this.cursorRow = row;
    }
}
