<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>About</name>
    <message>
        <source>Kuvaro Game</source>
        <translation>Гра Kuvaro</translation>
    </message>
    <message>
        <source>The aim of the game: To fill up the perimeter around the marker with the flying figures.</source>
        <translation>Мета гри: заповнити летючими фігурами периметр навколо маркера.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Best Res.</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <source>Kuvaro</source>
        <translation>Kuvaro</translation>
    </message>
    <message>
        <source>Fill the ring around the marker with flying figures</source>
        <translation>Заповніть кільце навколо маркера летючими фігурами</translation>
    </message>
    <message>
        <source>The Kuvaro developers</source>
        <translation>Розробники Kuvaro</translation>
    </message>
    <message>
        <source>Kuvaro is a puzzle game in three dimensions. Figures of four blocks fly in from the four sides of a square board, one after another. You never steer a figure: you move the whole pile instead, so that the figure meets it where you want.</source>
        <translation>Kuvaro — тривимірна головоломка. Фігури з чотирьох блоків одна за одною залітають на квадратне поле з чотирьох сторін. Фігурою ви не керуєте: натомість ви рухаєте всю купу, щоб фігура зустрілася з нею там, де вам потрібно.</translation>
    </message>
    <message>
        <source>Fill the eight cells around the marker and the ring is cut out, the pile closes up and the blocks removed count as your bonus. A game ends when a new figure hits the pile on its very first step; the best results are kept in a table.</source>
        <translation>Заповніть вісім клітинок навколо маркера — і кільце вирізається, купа змикається, а прибрані блоки йдуть у ваш бонус. Гра закінчується, коли нова фігура врізається в купу на першому ж кроці; найкращі результати зберігаються в таблиці.</translation>
    </message>
    <message>
        <source>The arrow keys shift the pile, the space bar turns the flying figure</source>
        <translation>Клавіші зі стрілками зсувають купу, пробіл повертає летючу фігуру</translation>
    </message>
    <message>
        <source>H shows how to play: the four rules, with pictures drawn by the game itself</source>
        <translation>H показує, як грати: чотири правила з малюнками, які малює сама гра</translation>
    </message>
    <message>
        <source>G outlines where the flying figure will stop</source>
        <translation>G обводить контуром місце, де зупиниться летюча фігура</translation>
    </message>
    <message>
        <source>Drag with the mouse to turn the view</source>
        <translation>Перетягування мишею повертає вид</translation>
    </message>
    <message>
        <source>Four balls on the board start a new game, a demonstration, the About box or leave</source>
        <translation>Чотири кулі на полі запускають нову гру, демонстрацію, вікно «Про гру» або завершують гру</translation>
    </message>
    <message>
        <source>P pauses the game, and so does switching to another program; the pause sign lists the keys</source>
        <translation>P ставить гру на паузу, як і перемикання на іншу програму; на табличці паузи перелічено клавіші</translation>
    </message>
    <message>
        <source>Every shift, turn, landing and ring cut out has a short sound of its own; M turns the sound off or on, and the choice is remembered</source>
        <translation>Кожен зсув, поворот, приземлення та вирізане кільце мають свій короткий звук; M вимикає та вмикає звук, і цей вибір запам’ятовується</translation>
    </message>
    <message>
        <source>S shows the score above the board: the bonus, the game time and the best bonus</source>
        <translation>S показує рахунок над полем: бонус, час гри та найкращий бонус</translation>
    </message>
    <message>
        <source>F11 plays full screen; F11 again or Escape gives the window back</source>
        <translation>F11 вмикає повноекранний режим; повторне натискання F11 або Esc повертає вікно</translation>
    </message>
    <message>
        <source>The pile with its marker, a figure flying in and the four menu balls</source>
        <translation>Купа з маркером, фігура, що підлітає, і чотири кулі меню</translation>
    </message>
    <message>
        <source>The first release: the game, its results table, and packages for the desktop.</source>
        <translation>Перший випуск: гра, таблиця результатів і пакунки для настільних систем.</translation>
    </message>
    <message>
        <source>Ctrl+, opens the preferences: every choice in one window, the volume, a key of your own for each action, and a high-contrast marker that stands out for every kind of colour vision</source>
        <translation>Ctrl+, відкриває налаштування: усі параметри в одному вікні, гучність, власна клавіша для кожної дії та висококонтрастний маркер, помітний за будь-якого типу колірного зору</translation>
    </message>
    <message>
        <source>- and + turn the volume down or up</source>
        <translation>- і + зменшують або збільшують гучність</translation>
    </message>
    <message>
        <source>A gamepad plays it too, from the first figure through the end of a game and its results table</source>
        <translation>Грати можна й на геймпаді — від першої фігури до кінця гри та таблиці результатів</translation>
    </message>
</context>
<context>
    <name>ChoicesFile</name>
    <message>
        <source>kuvaro: your choices hold for this run only: there is no home folder to keep them in</source>
        <translation>kuvaro: ваші налаштування діють лише до виходу з гри: немає домашньої теки, де їх можна зберігати</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: another user may change %1</source>
        <translation>kuvaro: ваші налаштування діють лише до виходу з гри: %1 може змінити інший користувач</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: %1 is a link of another user&apos;s or to another user&apos;s file</source>
        <translation>kuvaro: ваші налаштування діють лише до виходу з гри: %1 — посилання, яке належить іншому користувачеві або веде на файл іншого користувача</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: %1 is over 64 KiB, too large to be the game&apos;s, and is left as it is</source>
        <translation>kuvaro: ваші налаштування діють лише до виходу з гри: %1 більший за 64 КіБ — завеликий для файлу гри — і лишається недоторканим</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: saving them would take %1 over 64 KiB, too large to be the game&apos;s, so it is left as it is</source>
        <translation>kuvaro: ваші налаштування діють лише до виходу з гри: після їх збереження %1 став би більшим за 64 КіБ — завеликим для файлу гри, — тож він лишається недоторканим</translation>
    </message>
    <message>
        <source>kuvaro: another copy of the game was saving your choices in %1; your change is saved with the next one</source>
        <translation>kuvaro: інший екземпляр гри саме зберігав ваші налаштування в %1; вашу зміну буде збережено разом із наступною</translation>
    </message>
    <message>
        <source>kuvaro: cannot keep your choices in %1: %2</source>
        <translation>kuvaro: не вдається зберегти ваші налаштування в %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Start with the sound off for this run; M turns it on again.</source>
        <translation>Запустити гру цього разу без звуку; M знову ввімкне його.</translation>
    </message>
    <message>
        <source>Kuvaro: a 3-D puzzle game. Move the pile so that the flying figures fill the ring
around the marker. The best results are kept in stat.txt beside the program or,
for an installed game, in ~/.local/share/kuvaro/.</source>
        <translation>Kuvaro: тривимірна головоломка. Рухайте купу так, щоб летючі фігури заповнили
кільце навколо маркера. Найкращі результати зберігаються у stat.txt поруч
із програмою або, якщо гру встановлено, у ~/.local/share/kuvaro/.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Спробуйте «%1 --help», щоб дізнатися більше.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Використання: %1 [опції]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Зайвий аргумент «%1».</translation>
    </message>
    <message>
        <source>Play the replay FILE through the rules without a window and print the bonus and seconds it reproduces.</source>
        <translation>Відтворити запис ФАЙЛ за правилами без вікна та вивести бонус і секунди, які він дає.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ФАЙЛ</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kuvaro</source>
        <translation>Kuvaro</translation>
    </message>
    <message>
        <source>Puzzle Game</source>
        <translation>Головоломка</translation>
    </message>
    <message>
        <source>Fill the ring around the marker with the flying figures</source>
        <translation>Заповніть кільце навколо маркера летючими фігурами</translation>
    </message>
    <message>
        <source>puzzle;blocks;3D;ring;</source>
        <comment>Search words, each followed by a semicolon; the English ones may stay beside yours</comment>
        <translation>головоломка;блоки;фігури;3D;кільце;puzzle;blocks;</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message numerus="yes">
        <source>Game Stopt! You recive %n bonus. Press OK for contune</source>
        <translation>
            <numerusform>Гру закінчено! Ви отримали %n бонусне очко. Натисніть OK, щоб продовжити.</numerusform>
            <numerusform>Гру закінчено! Ви отримали %n бонусні очки. Натисніть OK, щоб продовжити.</numerusform>
            <numerusform>Гру закінчено! Ви отримали %n бонусних очок. Натисніть OK, щоб продовжити.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>File not found</source>
        <translation>Файл не знайдено</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ до файлу заборонено</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заповнено</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Помилка введення-виведення %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не є коректним цілим числом</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>kuvaro: this game could not be kept in %1: %2</source>
        <translation>kuvaro: цю гру не вдалося зберегти в %1: %2</translation>
    </message>
    <message>
        <source>kuvaro: %1 is no history of this version of the game and is left as it is</source>
        <translation>kuvaro: %1 не є історією цієї версії гри й лишається як є</translation>
    </message>
    <message>
        <source>kuvaro: this game&apos;s record does not play back; it is kept all the same</source>
        <translation>kuvaro: запис цієї гри не відтворюється; його все одно збережено</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>Fill the eight cells around the &lt;b&gt;marker&lt;/b&gt;, the small block in the middle of the board, with the flying figures. A full ring is cut out of the board, and every block cut out adds to your &lt;b&gt;bonus&lt;/b&gt;.</source>
        <translation>Заповніть летючими фігурами вісім клітинок навколо &lt;b&gt;маркера&lt;/b&gt; — маленького блока посередині поля. Заповнене кільце вирізається з поля, і кожен вирізаний блок додається до вашого &lt;b&gt;бонусу&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;1. Figures fly in along the middle lanes, from the four sides in turn&lt;/b&gt;: from the right, the top, the bottom and the left, one cell every quarter of a second. You never steer a figure: you move the pile so that the figure meets it where you want.</source>
        <translation>&lt;b&gt;1. Фігури залітають середніми смугами, по черзі з чотирьох сторін&lt;/b&gt;: справа, згори, знизу та зліва, на одну клітинку щочверть секунди. Фігурою ви не керуєте: ви рухаєте купу так, щоб фігура зустрілася з нею там, де вам потрібно.</translation>
    </message>
    <message>
        <source>&lt;b&gt;2. A figure stops at the first block it would run into&lt;/b&gt; and becomes part of the pile. Blocks that it only passes beside do not stop it. With &lt;b&gt;G&lt;/b&gt; the game outlines where the flying figure will stop.</source>
        <translation>&lt;b&gt;2. Фігура зупиняється біля першого блока, в який вона врізалася б,&lt;/b&gt; і стає частиною купи. Блоки, повз які вона лише пролітає, її не зупиняють. Клавіша &lt;b&gt;G&lt;/b&gt; показує контуром, де зупиниться летюча фігура.</translation>
    </message>
    <message>
        <source>&lt;b&gt;3. Each shift also moves the flying figure one step.&lt;/b&gt; The arrow keys shift the whole pile, marker included, one cell; a shift is refused when the pile touches the edge it moves toward or would run into the figure. &lt;b&gt;Space&lt;/b&gt; turns the figure a quarter turn.</source>
        <translation>&lt;b&gt;3. Кожен зсув заодно просуває летючу фігуру на один крок.&lt;/b&gt; Стрілки зсувають усю купу разом із маркером на одну клітинку; зсув не виконується, якщо купа торкається краю, до якого рухається, або врізалася б у фігуру. &lt;b&gt;Пробіл&lt;/b&gt; повертає фігуру на чверть оберту.</translation>
    </message>
    <message>
        <source>&lt;b&gt;4. After more than 20 shifts a block near the marker is moved&lt;/b&gt;: one is taken away and another dropped near the marker at random. Shift with a purpose.</source>
        <translation>&lt;b&gt;4. Після більш ніж 20 зсувів блок біля маркера переноситься&lt;/b&gt;: один прибирається, а інший з’являється у випадковому місці поруч із маркером. Зсувайте обдумано.</translation>
    </message>
    <message>
        <source>When the eight cells around the marker are full (or the band two cells out holds exactly 16 blocks), the two rows and the two columns through the ring are cut out and the pile closes up toward the marker. Every block in those whole lines counts, not only the ring: here the ring and one block far below it in its column. A game ends when a new figure hits the pile on its very first step, so keep the lanes where the figures come in clear.</source>
        <translation>Коли вісім клітинок навколо маркера заповнені (або в поясі на відстані двох клітинок від маркера рівно 16 блоків), два рядки й два стовпці, що проходять через кільце, вирізаються, і купа зсувається до маркера. Зараховуються всі блоки цих ліній повністю, а не лише кільце: тут це кільце й один блок далеко під ним у тому самому стовпці. Гра закінчується, коли нова фігура врізається в купу на першому ж кроці, тож тримайте вільними смуги, якими залітають фігури.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrows&lt;/b&gt;</source>
        <translation>&lt;b&gt;Стрілки&lt;/b&gt;</translation>
    </message>
    <message>
        <source>shift the pile and the marker one cell</source>
        <translation>зсувають купу й маркер на одну клітинку</translation>
    </message>
    <message>
        <source>&lt;b&gt;Space&lt;/b&gt;</source>
        <translation>&lt;b&gt;Пробіл&lt;/b&gt;</translation>
    </message>
    <message>
        <source>turns the flying figure</source>
        <translation>повертає летючу фігуру</translation>
    </message>
    <message>
        <source>&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;</source>
        <translation>&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;</translation>
    </message>
    <message>
        <source>pause, with the keys on the board</source>
        <translation>пауза зі списком клавіш на полі</translation>
    </message>
    <message>
        <source>this window</source>
        <translation>це вікно</translation>
    </message>
    <message>
        <source>the landing guide: where the figure will stop</source>
        <translation>підказка посадки: де зупиниться фігура</translation>
    </message>
    <message>
        <source>the score: bonus, time and best bonus</source>
        <translation>рахунок: бонус, час і найкращий бонус</translation>
    </message>
    <message>
        <source>sound off or on</source>
        <translation>вимкнути або ввімкнути звук</translation>
    </message>
    <message>
        <source>&lt;b&gt;F11&lt;/b&gt;, &lt;b&gt;Esc&lt;/b&gt;</source>
        <translation>&lt;b&gt;F11&lt;/b&gt;, &lt;b&gt;Esc&lt;/b&gt;</translation>
    </message>
    <message>
        <source>full screen, and back</source>
        <translation>повноекранний режим і назад</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+N&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+N&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a new game</source>
        <translation>нова гра</translation>
    </message>
    <message>
        <source>About, with the best results</source>
        <translation>«Про гру», з найкращими результатами</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+Q&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+Q&lt;/b&gt;</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>вихід</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drag&lt;/b&gt;</source>
        <translation>&lt;b&gt;Перетягування&lt;/b&gt;</translation>
    </message>
    <message>
        <source>turns the view</source>
        <translation>повертає вид</translation>
    </message>
    <message>
        <source>&lt;b&gt;Balls&lt;/b&gt;</source>
        <translation>&lt;b&gt;Кулі&lt;/b&gt;</translation>
    </message>
    <message>
        <source>New, Demo, About and Exit; the demo shows a ring filled</source>
        <translation>Нова гра, Демо, Про гру та Вихід; демо показує, як заповнюється кільце</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Як грати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>The aim</source>
        <translation>Мета</translation>
    </message>
    <message>
        <source>Four rules</source>
        <translation>Чотири правила</translation>
    </message>
    <message>
        <source>Flying, with the guide</source>
        <translation>У польоті, з підказкою</translation>
    </message>
    <message>
        <source>Stopped at the first block</source>
        <translation>Зупинилася біля першого блока</translation>
    </message>
    <message>
        <source>Before the up arrow</source>
        <translation>До натискання стрілки вгору</translation>
    </message>
    <message>
        <source>After it: pile up one cell, figure one step on</source>
        <translation>Після: купа на клітинку вище, фігура на крок далі</translation>
    </message>
    <message>
        <source>A ring and its bonus</source>
        <translation>Кільце та його бонус</translation>
    </message>
    <message>
        <source>A ring about to fill</source>
        <translation>Кільце майже заповнене</translation>
    </message>
    <message>
        <source>Cut out: bonus +%1</source>
        <translation>Вирізано: бонус +%1</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавіші</translation>
    </message>
    <message>
        <source>the volume down or up</source>
        <translation>зменшити або збільшити гучність</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+,&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+,&lt;/b&gt;</translation>
    </message>
    <message>
        <source>preferences: every choice, the volume and keys of your own</source>
        <translation>налаштування: усі параметри, гучність і ваші клавіші</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Kept for the game: %1 starts a new game.</source>
        <translation>Клавішу зарезервовано: %1 починає нову гру.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 quits.</source>
        <translation>Клавішу зарезервовано: %1 завершує гру.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 opens About.</source>
        <translation>Клавішу зарезервовано: %1 відкриває вікно «Про гру».</translation>
    </message>
    <message>
        <source>Kept for the game: %1 is the game&apos;s.</source>
        <translation>Клавішу зарезервовано: %1 потрібна самій грі.</translation>
    </message>
    <message>
        <source>%1 alone is no key to play with: hold it with another key.</source>
        <translation>Клавіша %1 сама по собі не годиться для гри: утримуйте її разом з іншою клавішею.</translation>
    </message>
    <message>
        <source>This key types nothing the game can name: choose another.</source>
        <translation>Ця клавіша не має назви, зрозумілої грі: виберіть іншу.</translation>
    </message>
    <message>
        <source>Taken: %1 is the key of “%2”.</source>
        <translation>Зайнята: %1 — клавіша дії «%2».</translation>
    </message>
    <message>
        <source>Taken: %1 is already added to “%2”.</source>
        <translation>Зайнята: %1 уже додана до дії «%2».</translation>
    </message>
    <message>
        <source>Kept for the game: %1 opens the preferences.</source>
        <translation>Клавішу зарезервовано: %1 відкриває налаштування.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 changes the volume.</source>
        <translation>Клавішу зарезервовано: %1 змінює гучність.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No OpenGL context can be made for the main window</source>
        <translation>Не вдається створити контекст OpenGL для головного вікна</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>This is a new record</source>
        <translation>Це новий рекорд</translation>
    </message>
    <message>
        <source>Please make your inspirition into the score list</source>
        <translation>Впишіть своє ім’я до таблиці рекордів</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Input form</source>
        <translation>Введення імені</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Sound off</source>
        <translation>Звук вимкнено</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Звук увімкнено</translation>
    </message>
    <message>
        <source>P: the keys    H: how to play</source>
        <translation>P: клавіші    H: як грати</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Гучність %1</translation>
    </message>
</context>
<context>
    <name>PauseSign</name>
    <message>
        <source>Arrows</source>
        <translation>Стрілки</translation>
    </message>
    <message>
        <source>move the pile</source>
        <translation>рухати купу</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробіл</translation>
    </message>
    <message>
        <source>turns the figure</source>
        <translation>обертати фігуру</translation>
    </message>
    <message>
        <source>plays on</source>
        <translation>продовжити</translation>
    </message>
    <message>
        <source>how to play</source>
        <translation>як грати</translation>
    </message>
    <message>
        <source>landing guide</source>
        <translation>підказка посадки</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>звук</translation>
    </message>
    <message>
        <source>score</source>
        <translation>рахунок</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>повний екран</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>нова гра</translation>
    </message>
    <message>
        <source>about</source>
        <translation>про гру</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>вихід</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>налаштування</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>D-pad</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Стік</translation>
    </message>
    <message>
        <source>moves it too</source>
        <translation>теж</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>not a readable BMP picture</source>
        <translation>не читається як зображення BMP</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>файл не знайдено</translation>
    </message>
    <message>
        <source>not a readable BMP picture: its pixels are cut short</source>
        <translation>не читається як зображення BMP: піксельні дані обриваються</translation>
    </message>
    <message>
        <source>picture size %1 is not usable</source>
        <translation>розмір зображення %1 не підходить</translation>
    </message>
</context>
<context>
    <name>PlayerActions</name>
    <message>
        <source>Shift the pile left</source>
        <translation>Зсунути купу вліво</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Вліво</translation>
    </message>
    <message>
        <source>Shift the pile up</source>
        <translation>Зсунути купу вгору</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Shift the pile right</source>
        <translation>Зсунути купу вправо</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Shift the pile down</source>
        <translation>Зсунути купу вниз</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Turn the figure</source>
        <translation>Повернути фігуру</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробіл</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>P, Pause</source>
        <translation>P, Pause</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>Звук увімк./вимк.</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Score display</source>
        <translation>Показ рахунку</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Landing guide</source>
        <translation>Підказка посадки</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Повний екран</translation>
    </message>
    <message>
        <source>F11, Esc</source>
        <translation>F11, Esc</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Як грати</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
</context>
<context>
    <name>ReplayCheck</name>
    <message>
        <source>not a Kuvaro replay</source>
        <translation>це не запис Kuvaro</translation>
    </message>
    <message>
        <source>the replay is cut short</source>
        <translation>запис обрізано</translation>
    </message>
    <message>
        <source>the file is too large to be a replay</source>
        <translation>файл завеликий для запису</translation>
    </message>
    <message>
        <source>the replay was written by a newer version of Kuvaro</source>
        <translation>запис зроблено новішою версією Kuvaro</translation>
    </message>
    <message>
        <source>the replay was recorded under rules this version of Kuvaro does not play</source>
        <translation>запис зроблено за правилами, яких ця версія Kuvaro не знає</translation>
    </message>
    <message>
        <source>the replay is damaged or was edited</source>
        <translation>запис пошкоджено або змінено</translation>
    </message>
    <message>
        <source>the replay does not reproduce the score it claims</source>
        <translation>запис не дає заявленого результату</translation>
    </message>
    <message>
        <source>bonus %1, seconds %2</source>
        <translation>бонус %1, секунди %2</translation>
    </message>
</context>
<context>
    <name>ResultsDialog</name>
    <message>
        <source>The Results</source>
        <translation>Результати</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Show result form</source>
        <translation>Таблиця результатів</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Бонус</translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation>Сек.</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Bonus %1</source>
        <translation>Бонус %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Час %1</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Рекорд %1</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>the default: WAYLAND_DISPLAY is not set</source>
        <translation>типове значення: WAYLAND_DISPLAY не задано</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR не задано</translation>
    </message>
    <message>
        <source>no compositor at WAYLAND_DISPLAY=%1</source>
        <translation>немає композитора за WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, і </translation>
    </message>
    <message>
        <source>X display %1 cannot be reached (from -display)</source>
        <translation>X-дисплей %1 недоступний (з -display)</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty)</source>
        <translation>X-дисплей не задано (DISPLAY порожня)</translation>
    </message>
    <message>
        <source>X display %1 cannot be reached (from DISPLAY)</source>
        <translation>X-дисплей %1 недоступний (з DISPLAY)</translation>
    </message>
    <message>
        <source>no such plugin (Qt has: %1)</source>
        <translation>такого модуля немає (у Qt є: %1)</translation>
    </message>
    <message>
        <source>it could not start</source>
        <translation>не вдалося запустити</translation>
    </message>
    <message>
        <source>platform &quot;%1&quot;: %2</source>
        <translation>платформа «%1»: %2</translation>
    </message>
    <message>
        <source>%1: cannot show the game: %2</source>
        <translation>%1: не вдається показати гру: %2</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; shows no windows</source>
        <translation>платформа «%1» не показує вікон</translation>
    </message>
    <message>
        <source>platform &quot;%1&quot;: no OpenGL on that platform</source>
        <translation>платформа «%1»: на цій платформі немає OpenGL</translation>
    </message>
    <message>
        <source>Cannot show the game: %1</source>
        <translation>Не вдається показати гру: %1</translation>
    </message>
</context>
<context>
    <name>kuvaro::KeyField</name>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Натисніть клавішу…</translation>
    </message>
</context>
<context>
    <name>kuvaro::PreferencesDialog</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Гучність</translation>
    </message>
    <message>
        <source>S&amp;core display</source>
        <translation>Показувати &amp;рахунок</translation>
    </message>
    <message>
        <source>&amp;Landing guide</source>
        <translation>&amp;Підказка посадки</translation>
    </message>
    <message>
        <source>High-contrast &amp;marker</source>
        <translation>Висококонтрастний &amp;маркер</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>Повний &amp;екран</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>&amp;Restore defaults</source>
        <translation>&amp;Відновити типові</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Keys of your own</source>
        <translation>Ваші клавіші</translation>
    </message>
    <message>
        <source>The system&apos;s</source>
        <translation>Як у системі</translation>
    </message>
    <message>
        <source>From its next start the game speaks the system&apos;s language.</source>
        <translation>Від наступного запуску гра буде мовою системи.</translation>
    </message>
    <message>
        <source>From its next start the game speaks %1.</source>
        <translation>Від наступного запуску мова гри: %1.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Action&lt;/b&gt;</source>
        <translation>&lt;b&gt;Дія&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Its key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Клавіша гри&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ваша клавіша&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your key for %1</source>
        <translation>Ваша клавіша: %1</translation>
    </message>
    <message>
        <source>%1 added to “%2”.</source>
        <translation>Клавішу %1 додано до дії «%2».</translation>
    </message>
    <message>
        <source>“%1” has only its own key.</source>
        <translation>У дії «%1» лишилася тільки власна клавіша.</translation>
    </message>
    <message>
        <source>Every choice is back as the game first had it.</source>
        <translation>Усі налаштування повернуто до початкових.</translation>
    </message>
    <message>
        <source>Press a field under “Your key”, then the key. Backspace there takes it away.</source>
        <translation>Клацніть поле в стовпці «Ваша клавіша», потім натисніть клавішу. Backspace у полі прибирає її.</translation>
    </message>
    <message>
        <source>&amp;Gamepads</source>
        <translation>Геймпа&amp;ди</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>М&amp;ова</translation>
    </message>
</context>
</TS>
