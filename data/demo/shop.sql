-- The demo database: a small shop, with Thai and English rows. scripts/demo_db
-- turns it into a SQLite file and registers it as the ODBC data source
-- "OstrafelDemo", so the program can be tried without a MySQL server.

CREATE TABLE categories (
    CategoryID INTEGER PRIMARY KEY,
    CategoryName VARCHAR(50) NOT NULL,
    Description VARCHAR(200)
);

INSERT INTO categories VALUES
    (1, 'เครื่องเขียน', 'ปากกา ดินสอ สมุด'),
    (2, 'Beverages', 'Coffee, tea and soft drinks'),
    (3, 'ขนม', 'Thai snacks');

CREATE TABLE products (
    ProductID INTEGER PRIMARY KEY,
    ProductName VARCHAR(80) NOT NULL,
    CategoryID INTEGER NOT NULL REFERENCES categories (CategoryID),
    UnitPrice DECIMAL(10,2) NOT NULL DEFAULT 0,
    InStock INTEGER NOT NULL DEFAULT 0,
    Picture VARCHAR(100)
);

INSERT INTO products VALUES
    (1, 'ปากกาลูกลื่น', 1, 12.00, 250, NULL),
    (2, 'สมุดปกแข็ง', 1, 45.50, 80, 'notebook.jpg'),
    (3, 'Green tea', 2, 25.00, 120, 'tea.jpg'),
    (4, 'Espresso beans 250 g', 2, 180.00, 15, NULL),
    (5, 'ทองม้วน', 3, 60.00, 40, 'thongmuan.jpg');

CREATE TABLE customers (
    CustomerID INTEGER PRIMARY KEY,
    CustomerName VARCHAR(100) NOT NULL,
    Email VARCHAR(100),
    Phone VARCHAR(20),
    Address TEXT,
    Gender CHAR(1),
    JoinDate DATE
);

INSERT INTO customers VALUES
    (1, 'สมชาย ใจดี', 'somchai@example.com', '081-234-5678', '99 ถนนสุขุมวิท กรุงเทพฯ', 'M', '2023-05-01'),
    (2, 'Alice Brown', 'alice@example.com', NULL, '12 High Street, Oxford', 'F', '2024-01-15'),
    (3, 'มาลี สวยงาม', NULL, '089-111-2222', 'เชียงใหม่', 'F', '2024-03-02');

CREATE TABLE orders (
    OrderID INTEGER PRIMARY KEY,
    CustomerID INTEGER NOT NULL REFERENCES customers (CustomerID),
    ProductID INTEGER NOT NULL REFERENCES products (ProductID),
    Quantity INTEGER NOT NULL DEFAULT 1,
    OrderDate DATE NOT NULL,
    Note TEXT
);

INSERT INTO orders VALUES
    (1, 1, 2, 3, '2024-04-01', 'ส่งด่วน'),
    (2, 2, 3, 1, '2024-04-02', NULL),
    (3, 3, 5, 2, '2024-04-05', 'gift wrap');
