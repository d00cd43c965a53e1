// A screen narrower than the window, such as a phone's held upright, shows the whole window
// scaled down to its width (the page's canvas still gets a pixel for each of the screen's);
// a wider one shows it at its own size. Run before the window is first drawn, and again
// whenever the screen turns or the browser's window changes size.
"use strict";
(() => {
    const root = document.documentElement;
    const windowWidth = parseFloat(getComputedStyle(root).getPropertyValue("--window-width"));
    const fit = () => root.style.setProperty("--fit", String(Math.min(1, root.clientWidth / windowWidth)));
    fit();
    window.addEventListener("resize", fit);
})();
