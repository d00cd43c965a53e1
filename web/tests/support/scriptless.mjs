// The site's page without its code: the window as its HTML and CSS alone draw it, as the
// first frame shows it before the core has started.
export const withoutItsCode = (page) => page.replace(/<script type="module">[^]*?<\/script>/, "");
