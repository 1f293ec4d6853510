// The run's view on the page: every call of core::View lands on one element, named by the
// module as the core's table names the control (webtutor.cpp makes the calls). Timer1 and
// the early tick's catch-up are the page's timers; the time of day is the page's clock.
import { HINT_SHOWN } from './keys.js';

// 0x00BBGGRR to CSS.
export function cssColour(bgr) {
  const r = bgr & 0xff, g = (bgr >> 8) & 0xff, b = (bgr >> 16) & 0xff;
  return `rgb(${r}, ${g}, ${b})`;
}

export function secondsSinceMidnight(now = new Date()) {
  const midnight = new Date(now);
  midnight.setHours(0, 0, 0, 0);
  return (now - midnight) / 1000;
}

export class PageView {
  constructor(doc, { panes, messages, requestFile, clock = secondsSinceMidnight }) {
    this.doc = doc;
    this.$ = (id) => doc.getElementById(id);
    this.panes = panes;          // the glyph panes by name
    this.messages = messages;
    this.requestFileHandler = requestFile;
    this.clock = clock;
    this.timer1 = null;          // interval id while Timer1 runs
    this.timer1Ms = null;        // its interval, the run's (layout.timer1Ms)
    this.catchUp = null;         // { id, ms } while an early tick waits
    this.onTimer1 = () => {};
    this.onCatchUp = () => {};
  }

  setCaption(name, text) {
    this.$(name).textContent = text;
  }

  setLabelVisible(name, visible) {
    this.$(name).hidden = !visible;
    if (name === HINT_SHOWN[1]) this.$(HINT_SHOWN[0])?.setAttribute('aria-pressed', String(visible));
  }

  setBlockColour(name, bgr) {
    const block = this.$(name);
    block.style.color = cssColour(bgr);
    block.dataset.bgr = String(bgr);
  }

  setMarkVisible(name, visible) {
    this.$(name).hidden = !visible;
  }

  drawScript(name, glyphs) {
    this.panes.get(name).draw(glyphs);
  }

  get input() {
    return this.$('txtInput');
  }

  // Setting the box's text is no typing: no input event follows a value set by script.
  setInputText(text) {
    this.input.value = text;
  }

  setInputEnabled(enabled) {
    this.input.disabled = !enabled;
  }

  focusInput() {
    // A modal box keeps the focus; the box gets it back when the last one closes.
    if (!this.messages.open && !this.input.disabled) this.input.focus();
  }

  setTimer1(running) {
    clearInterval(this.timer1);
    this.timer1 = running ? setInterval(() => this.onTimer1(), this.timer1Ms) : null;
  }

  setCatchUp(ms) {
    if (this.catchUp) clearTimeout(this.catchUp.id);
    this.catchUp = null;
    if (ms > 0) {
      const id = setTimeout(() => {
        this.catchUp = null;
        this.onCatchUp();
      }, ms);
      this.catchUp = { id, ms };
    }
  }

  showMessage(text, icon) {
    this.messages.show(text, icon);
  }

  // `request`: { folder, filter } of the run's Open File request.
  requestFile(request) {
    this.requestFileHandler(request);
  }

  secondsSinceMidnight() {
    return this.clock();
  }
}
